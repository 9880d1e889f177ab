<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>שגיאת בדיקת טווח</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>המשאב %1 לא נמצא</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>המשאב %1 פגום</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>שגיאה לא ידועה</translation>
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
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>%1, with the %2</source>
        <extracomment>A spade and the heart that rests on it: &quot;Ace of Spades, with the Eight of Hearts&quot;</extracomment>
        <translation>%1, ועליו %2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, על %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, לא על קלף עלה</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 הורם</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 לא זז</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 כבר נמצא על %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>נדחה, על %1 כבר מונח %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>נדחה, %1 ועוד %2 הם %3, לא ריבוע שלם</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, ועליו %2, תפוס</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, פנוי</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, פנוי, %2 ועוד %3 הם %4, מתאים</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, פנוי, %2 ועוד %3 הם %4, לא ריבוע שלם</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 הונח על %2, %3 ועוד %4 הם %5, %n מתוך 13</numerusform>
            <numerusform>%1 הונח על %2, %3 ועוד %4 הם %5, %n מתוך 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 הועבר מעל %2 אל %3, %4 ועוד %5 הם %6, %n מתוך 13</numerusform>
            <numerusform>%1 הועבר מעל %2 אל %3, %4 ועוד %5 הם %6, %n מתוך 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>נדחה, %1 ועוד %2 הם %3, לא ריבוע שלם; %4 עדיין ביד</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>נדחה, על %1 כבר מונח %2; %3 עדיין ביד</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 כבר נמצא על %2; עדיין ביד</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 חזר למניפה, %n מתוך 13</numerusform>
            <numerusform>%1 חזר למניפה, %n מתוך 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 הונח מחוץ לקלפי העלה, %n מתוך 13</numerusform>
            <numerusform>%1 הונח מחוץ לקלפי העלה, %n מתוך 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>נדחה, קלף לב מניחים על קלף עלה, או מחזירים למניפה ב-Backspace; %1 עדיין ביד</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>אין קלף ביד: הרימו קלף לב במקש הרווח, ואז הניחו אותו על %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>%1 עדיין ביד: הניחו אותו במקש הרווח, או לחצו Esc, לפני היציאה מהלוח</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>חלוקה חדשה; המיקוד על %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>רמז: %1, שנמצא עכשיו על %2, מקומו על %3, %4 ועוד %5 הם %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>רמז: %1, מקומו על %2, %3 ועוד %4 הם %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>הושלם %n מתוך 13 זוגות; פנויים: %1; לא על קלף עלה: %2</numerusform>
            <numerusform>הושלמו %n מתוך 13 זוגות; פנויים: %1; לא על קלף עלה: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>אין</translation>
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
        <translation>אס עלה</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>שתיים עלה</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>שלוש עלה</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>ארבע עלה</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>חמש עלה</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>שש עלה</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>שבע עלה</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>שמונה עלה</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>תשע עלה</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>עשר עלה</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>נסיך עלה</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>מלכה עלה</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>מלך עלה</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>אס יהלום</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>שתיים יהלום</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>שלוש יהלום</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>ארבע יהלום</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>חמש יהלום</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>שש יהלום</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>שבע יהלום</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>שמונה יהלום</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>תשע יהלום</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>עשר יהלום</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>נסיך יהלום</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>מלכה יהלום</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>מלך יהלום</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>אס תלתן</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>שתיים תלתן</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>שלוש תלתן</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>ארבע תלתן</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>חמש תלתן</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>שש תלתן</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>שבע תלתן</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>שמונה תלתן</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>תשע תלתן</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>עשר תלתן</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>נסיך תלתן</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>מלכה תלתן</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>מלך תלתן</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>אס לב</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>שתיים לב</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>שלוש לב</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>ארבע לב</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>חמש לב</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>שש לב</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>שבע לב</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>שמונה לב</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>תשע לב</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>עשר לב</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>נסיך לב</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>מלכה לב</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>מלך לב</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>קלף</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>גב הקלף</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>רמז</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · התאימו כל לב לעלה כך שהסכום יהיה ריבוע שלם</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>כל הכבוד! ועכשיו, מצליחים גם בלי רמזים?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>הצלחתם! עכשיו להתקשר לאמא ולספר לה!</translation>
    </message>
</context>
<context>
    <name>TIntroDlg</name>
    <message>
        <source>OK</source>
        <extracomment>Closes the rules dialog; the button is 75 pixels wide.</extracomment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Drag each heart card onto a
different spade card in such a way
that the sum of values of each pair
is a perfect square.  (Squares are
4,9,16,25, etc. ).</source>
        <extracomment>The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34 Latin letters (fewer wide characters), and the three paragraphs with a blank line after each must fill no more. Break the lines where they read best; a longer line wraps and takes one line more.</extracomment>
        <translation>הניחו כל קלף לב על קלף עלה
שונה, כך שסכום הערכים בכל זוג
יהיה ריבוע שלם.
(ריבועים: 4, 9, 16, 25 וכו&apos;)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>ערך הנסיך 11, המלכה 12
והמלך 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>כמה קשה זה כבר יכול להיות?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>מקשים: החצים מעבירים אותך בין הקלפים; רווח או Enter מרימים קלף לב ומניחים אותו; Backspace מחזיר אותו למניפה; Esc מבטל; Tab עובר לכפתור רמז; F1 מציג שוב את הכללים; S מספר מה מצב המשחק.</translation>
    </message>
</context>
</TS>
