<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Fel vid intervallkontroll</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Resursen %1 hittades inte</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Resursen %1 är skadad</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message box.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>%1, with the %2</source>
        <extracomment>A spade and the heart that rests on it: &quot;Ace of Spades, with the Eight of Hearts&quot;</extracomment>
        <translation>%1, med %2 på</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, på %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, inte på någon spader</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>Plockade upp %1</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 flyttades inte</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 ligger redan på %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>Går inte, på %1 ligger redan %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>Går inte, %1 och %2 blir %3, inget kvadrattal</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, med %2 på, upptagen</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, ledig</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, ledig, %2 och %3 blir %4, passar</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, ledig, %2 och %3 blir %4, inget kvadrattal</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>Lade %1 på %2, %3 och %4 blir %5, %n av 13</numerusform>
            <numerusform>Lade %1 på %2, %3 och %4 blir %5, %n av 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>Flyttade %1 från %2 till %3, %4 och %5 blir %6, %n av 13</numerusform>
            <numerusform>Flyttade %1 från %2 till %3, %4 och %5 blir %6, %n av 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>Går inte, %1 och %2 blir %3, inget kvadrattal; du har kvar %4 på handen</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>Går inte, på %1 ligger redan %2; du har kvar %3 på handen</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 ligger redan på %2; du har kvar kortet på handen</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 tillbaka i solfjädern, %n av 13</numerusform>
            <numerusform>%1 tillbaka i solfjädern, %n av 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>Lade ner %1 utanför spaderkorten, %n av 13</numerusform>
            <numerusform>Lade ner %1 utanför spaderkorten, %n av 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>Går inte, en hjärter ska på en spader, eller tillbaka i solfjädern med backsteg; du har kvar %1 på handen</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>Inget på handen: plocka upp en hjärter med blanksteg och lägg den sedan på %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>Du har kvar %1 på handen: lägg ner kortet med blanksteg, eller tryck Esc, innan du lämnar spelplanen</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>Ny giv; fokus på %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Tips: %1, nu på %2, ska på %3, %4 och %5 blir %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Tips: %1 ska på %2, %3 och %4 blir %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>%n av 13 par klart; lediga: %1; inte på någon spader: %2</numerusform>
            <numerusform>%n av 13 par klara; lediga: %1; inte på någon spader: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>inga</translation>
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
        <translation>Spader ess</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Spader två</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Spader tre</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Spader fyra</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Spader fem</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Spader sex</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Spader sju</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Spader åtta</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Spader nio</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Spader tio</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Spader knekt</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Spader dam</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Spader kung</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ruter ess</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Ruter två</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Ruter tre</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Ruter fyra</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Ruter fem</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Ruter sex</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Ruter sju</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ruter åtta</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Ruter nio</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Ruter tio</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Ruter knekt</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ruter dam</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ruter kung</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Klöver ess</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Klöver två</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Klöver tre</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Klöver fyra</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Klöver fem</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Klöver sex</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Klöver sju</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Klöver åtta</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Klöver nio</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Klöver tio</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Klöver knekt</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Klöver dam</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Klöver kung</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Hjärter ess</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Hjärter två</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Hjärter tre</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Hjärter fyra</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Hjärter fem</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Hjärter sex</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Hjärter sju</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Hjärter åtta</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Hjärter nio</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Hjärter tio</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Hjärter knekt</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Hjärter dam</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Hjärter kung</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>Kortets baksida</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · para ihop hjärter med spader till kvadrattal</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>Bra jobbat! Klarar du det nu utan tips?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>Du klarade det! Ring mamma och berätta!</translation>
    </message>
</context>
<context>
    <name>TIntroDlg</name>
    <message>
        <source>OK</source>
        <extracomment>Closes the rules dialog; the button is 75 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Drag each heart card onto a
different spade card in such a way
that the sum of values of each pair
is a perfect square.  (Squares are
4,9,16,25, etc. ).</source>
        <extracomment>The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34 Latin letters (fewer wide characters), and the three paragraphs with a blank line after each must fill no more. Break the lines where they read best; a longer line wraps and takes one line more.</extracomment>
        <translation>Dra varje hjärterkort till ett
eget spaderkort så att summan av
värdena i varje par blir ett
kvadrattal.  (Kvadrattal är
4, 9, 16, 25 osv.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>Knekten är värd 11, damen 12
och kungen 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>Hur svårt kan det vara?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>Tangenter: piltangenterna flyttar mellan korten; blanksteg eller Enter plockar upp en hjärter och lägger ner den; backsteg lägger tillbaka den i solfjädern; med Esc ångrar du dig; Tabb går till knappen Tips; F1 visar de här reglerna igen; S berättar hur spelet står.</translation>
    </message>
</context>
</TS>
