<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>خطأ في التحقق من النطاق</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>المورد %1 غير موجود</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>المورد %1 تالف</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box.</extracomment>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>%1, with the %2</source>
        <extracomment>A spade and the heart that rests on it: &quot;Ace of Spades, with the Eight of Hearts&quot;</extracomment>
        <translation>%1، وفوقها %2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1، على %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1، ليست على ورقة بستوني</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>تم رفع %1</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>لم يتم تحريك %1</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 موجودة بالفعل على %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>مرفوض، فوق %1 توجد %2 بالفعل</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>مرفوض، %1 و %2 مجموعهما %3، وهو ليس مربعًا</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1، وفوقها %2، محجوزة</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1، فارغة</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1، فارغة، %2 و %3 مجموعهما %4، مناسبة</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1، فارغة، %2 و %3 مجموعهما %4، ليس مربعًا</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>تم وضع %1 على %2، %3 و %4 مجموعهما %5، %n من 13</numerusform>
            <numerusform>تم وضع %1 على %2، %3 و %4 مجموعهما %5، %n من 13</numerusform>
            <numerusform>تم وضع %1 على %2، %3 و %4 مجموعهما %5، %n من 13</numerusform>
            <numerusform>تم وضع %1 على %2، %3 و %4 مجموعهما %5، %n من 13</numerusform>
            <numerusform>تم وضع %1 على %2، %3 و %4 مجموعهما %5، %n من 13</numerusform>
            <numerusform>تم وضع %1 على %2، %3 و %4 مجموعهما %5، %n من 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>تم نقل %1 من %2 إلى %3، %4 و %5 مجموعهما %6، %n من 13</numerusform>
            <numerusform>تم نقل %1 من %2 إلى %3، %4 و %5 مجموعهما %6، %n من 13</numerusform>
            <numerusform>تم نقل %1 من %2 إلى %3، %4 و %5 مجموعهما %6، %n من 13</numerusform>
            <numerusform>تم نقل %1 من %2 إلى %3، %4 و %5 مجموعهما %6، %n من 13</numerusform>
            <numerusform>تم نقل %1 من %2 إلى %3، %4 و %5 مجموعهما %6، %n من 13</numerusform>
            <numerusform>تم نقل %1 من %2 إلى %3، %4 و %5 مجموعهما %6، %n من 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>مرفوض، %1 و %2 مجموعهما %3، وهو ليس مربعًا؛ لا تزال في اليد: %4</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>مرفوض، فوق %1 توجد %2 بالفعل؛ لا تزال في اليد: %3</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 موجودة بالفعل على %2؛ لا تزال في اليد</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>تمت إعادة %1 إلى المروحة، %n من 13</numerusform>
            <numerusform>تمت إعادة %1 إلى المروحة، %n من 13</numerusform>
            <numerusform>تمت إعادة %1 إلى المروحة، %n من 13</numerusform>
            <numerusform>تمت إعادة %1 إلى المروحة، %n من 13</numerusform>
            <numerusform>تمت إعادة %1 إلى المروحة، %n من 13</numerusform>
            <numerusform>تمت إعادة %1 إلى المروحة، %n من 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>تم وضع %1 خارج أوراق البستوني، %n من 13</numerusform>
            <numerusform>تم وضع %1 خارج أوراق البستوني، %n من 13</numerusform>
            <numerusform>تم وضع %1 خارج أوراق البستوني، %n من 13</numerusform>
            <numerusform>تم وضع %1 خارج أوراق البستوني، %n من 13</numerusform>
            <numerusform>تم وضع %1 خارج أوراق البستوني، %n من 13</numerusform>
            <numerusform>تم وضع %1 خارج أوراق البستوني، %n من 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>مرفوض، ورقة الكوبة توضع على ورقة بستوني، أو تعود إلى المروحة بمفتاح Backspace؛ لا تزال في اليد: %1</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>لا شيء في يدك: ارفع ورقة كوبة بمفتاح المسافة، ثم ضعها على %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>لا تزال في اليد: %1؛ ضعها بمفتاح المسافة أو اضغط Esc قبل مغادرة اللوحة</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>توزيع جديد؛ التركيز على %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>تلميح: %1، الموجودة الآن على %2، مكانها على %3، %4 و %5 مجموعهما %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>تلميح: %1 مكانها على %2، %3 و %4 مجموعهما %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>اكتمل %n من 13 زوجًا؛ الفارغة: %1؛ ليست على ورقة بستوني: %2</numerusform>
            <numerusform>اكتمل %n من 13 زوجًا؛ الفارغة: %1؛ ليست على ورقة بستوني: %2</numerusform>
            <numerusform>اكتمل %n من 13 زوجًا؛ الفارغة: %1؛ ليست على ورقة بستوني: %2</numerusform>
            <numerusform>اكتمل %n من 13 زوجًا؛ الفارغة: %1؛ ليست على ورقة بستوني: %2</numerusform>
            <numerusform>اكتمل %n من 13 زوجًا؛ الفارغة: %1؛ ليست على ورقة بستوني: %2</numerusform>
            <numerusform>اكتمل %n من 13 زوجًا؛ الفارغة: %1؛ ليست على ورقة بستوني: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>TCard</name>
    <message>
        <source></source>
        <comment>The cards as a screen reader names them, alone or inside a longer message (&quot;%1 picked up&quot;, &quot;%1, on the %2&quot;). Use the names that card players of your language give French-suited cards, in the form that stands alone; word the longer messages so that the name needs no article or case ending of its own where your language allows.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>آس بستوني</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>اثنان بستوني</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>ثلاثة بستوني</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>أربعة بستوني</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>خمسة بستوني</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>ستة بستوني</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>سبعة بستوني</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>ثمانية بستوني</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>تسعة بستوني</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>عشرة بستوني</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>ولد بستوني</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>ملكة بستوني</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>ملك بستوني</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>آس ديناري</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>اثنان ديناري</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>ثلاثة ديناري</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>أربعة ديناري</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>خمسة ديناري</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>ستة ديناري</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>سبعة ديناري</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ثمانية ديناري</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>تسعة ديناري</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>عشرة ديناري</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>ولد ديناري</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>ملكة ديناري</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>ملك ديناري</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>آس سباتي</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>اثنان سباتي</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>ثلاثة سباتي</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>أربعة سباتي</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>خمسة سباتي</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>ستة سباتي</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>سبعة سباتي</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>ثمانية سباتي</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>تسعة سباتي</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>عشرة سباتي</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>ولد سباتي</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>ملكة سباتي</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>ملك سباتي</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>آس كوبة</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>اثنان كوبة</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>ثلاثة كوبة</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>أربعة كوبة</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>خمسة كوبة</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>ستة كوبة</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>سبعة كوبة</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ثمانية كوبة</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>تسعة كوبة</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>عشرة كوبة</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>ولد كوبة</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>ملكة كوبة</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>ملك كوبة</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>ورقة</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>ظهر الورقة</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · زاوج كل كوبة مع بستوني ليكون المجموع مربعًا كاملًا</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>أحسنت! هل تستطيع الآن أن تحلها دون تلميحات؟</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>لقد نجحت! اتصل بأمك وأخبرها!</translation>
    </message>
</context>
<context>
    <name>TIntroDlg</name>
    <message>
        <source>OK</source>
        <extracomment>Closes the rules dialog; the button is 75 pixels wide.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Drag each heart card onto a
different spade card in such a way
that the sum of values of each pair
is a perfect square.  (Squares are
4,9,16,25, etc. ).</source>
        <extracomment>The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34 Latin letters (fewer wide characters), and the three paragraphs with a blank line after each must fill no more. Break the lines where they read best; a longer line wraps and takes one line more.</extracomment>
        <translation>ضع كل ورقة كوبة على ورقة بستوني
مختلفة، بحيث يكون مجموع قيمتي
كل زوج مربعًا كاملًا.
(المربعات: 4، 9، 16، 25، إلخ.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>قيمة الولد 11، والملكة 12،
والملك 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>فما الصعب في ذلك؟</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>المفاتيح: بالأسهم تتنقل بين الأوراق؛ المسافة أو Enter ترفع ورقة كوبة وتضعها؛ Backspace يعيدها إلى المروحة؛ Esc يلغي؛ Tab ينتقل إلى زر تلميح؛ F1 يعرض هذه القواعد مرة أخرى؛ S يخبرك بحال اللعبة.</translation>
    </message>
</context>
</TS>
