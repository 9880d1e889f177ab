<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Feil ved områdekontroll</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Fant ikke ressursen %1</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Ressursen %1 er skadet</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>Ukjent feil</translation>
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
        <translation>%1, ikke på noen spar</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 tatt opp</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 ikke flyttet</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 ligger allerede på %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>Går ikke, på %1 ligger allerede %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>Går ikke, %1 og %2 blir %3, ikke noe kvadrattall</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, med %2 på, opptatt</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, ledig</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, ledig, %2 og %3 blir %4, passer</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, ledig, %2 og %3 blir %4, ikke noe kvadrattall</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 lagt på %2, %3 og %4 blir %5, %n av 13</numerusform>
            <numerusform>%1 lagt på %2, %3 og %4 blir %5, %n av 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 flyttet fra %2 til %3, %4 og %5 blir %6, %n av 13</numerusform>
            <numerusform>%1 flyttet fra %2 til %3, %4 og %5 blir %6, %n av 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>Går ikke, %1 og %2 blir %3, ikke noe kvadrattall; du har fortsatt %4 på hånden</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>Går ikke, på %1 ligger allerede %2; du har fortsatt %3 på hånden</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 ligger allerede på %2; du har det fortsatt på hånden</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 tilbake i viften, %n av 13</numerusform>
            <numerusform>%1 tilbake i viften, %n av 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 lagt ned utenfor sparkortene, %n av 13</numerusform>
            <numerusform>%1 lagt ned utenfor sparkortene, %n av 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>Går ikke, en hjerter skal på en spar, eller tilbake i viften med tilbaketasten; du har fortsatt %1 på hånden</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>Ingenting på hånden: ta opp en hjerter med mellomromstasten, og legg den så på %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>Du har fortsatt %1 på hånden: legg det ned med mellomromstasten, eller trykk Esc, før du forlater spillebrettet</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>Ny giv; fokus er på %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Tips: %1, nå på %2, skal på %3, %4 og %5 blir %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Tips: %1 skal på %2, %3 og %4 blir %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>%n av 13 par ferdig; ledige: %1; ikke på noen spar: %2</numerusform>
            <numerusform>%n av 13 par ferdige; ledige: %1; ikke på noen spar: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>ingen</translation>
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
        <translation>Spar ess</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Spar to</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Spar tre</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Spar fire</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Spar fem</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Spar seks</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Spar sju</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Spar åtte</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Spar ni</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Spar ti</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Spar knekt</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Spar dame</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Spar konge</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ruter ess</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Ruter to</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Ruter tre</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Ruter fire</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Ruter fem</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Ruter seks</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Ruter sju</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ruter åtte</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Ruter ni</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Ruter ti</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Ruter knekt</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ruter dame</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ruter konge</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Kløver ess</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Kløver to</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Kløver tre</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Kløver fire</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Kløver fem</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Kløver seks</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Kløver sju</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Kløver åtte</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Kløver ni</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Kløver ti</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Kløver knekt</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Kløver dame</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Kløver konge</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Hjerter ess</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Hjerter to</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Hjerter tre</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Hjerter fire</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Hjerter fem</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Hjerter seks</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Hjerter sju</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Hjerter åtte</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Hjerter ni</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Hjerter ti</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Hjerter knekt</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Hjerter dame</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Hjerter konge</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>Kort</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>Kortbakside</translation>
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
        <translation>Kelmora %1 · par hver hjerter med en spar til et kvadrattall</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>Godt jobbet! Klarer du det nå uten tips?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>Du klarte det! Ring mamma og fortell henne det!</translation>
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
        <translation>Dra hvert hjerterkort til sitt
eget sparkort, slik at summen av
verdiene i hvert par blir et
kvadrattall.  (Kvadrattall er
4, 9, 16, 25 osv.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>Knekt teller 11, dame 12
og konge 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>Hvor vanskelig kan det være?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>Taster: piltastene flytter mellom kortene; mellomromstasten eller Enter tar opp en hjerter og legger den ned; tilbaketasten legger den tilbake i viften; med Esc angrer du deg; Tab går til Tips-knappen; F1 viser disse reglene igjen; S forteller hvordan spillet står.</translation>
    </message>
</context>
</TS>
