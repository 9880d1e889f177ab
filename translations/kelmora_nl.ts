<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Fout bij bereikcontrole</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Bron %1 niet gevonden</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Bron %1 is beschadigd</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>Onbekende fout</translation>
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
        <translation>%1, met %2 erop</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, op %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, niet op een schoppenkaart</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 opgepakt</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 niet verplaatst</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 ligt al op %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>Geweigerd, op %1 ligt al %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>Geweigerd, %1 en %2 is %3, geen kwadraat</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, met %2 erop, bezet</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, vrij</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, vrij, %2 en %3 is %4, past</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, vrij, %2 en %3 is %4, geen kwadraat</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 op %2 gelegd, %3 en %4 is %5, %n van 13</numerusform>
            <numerusform>%1 op %2 gelegd, %3 en %4 is %5, %n van 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 van %2 naar %3 verplaatst, %4 en %5 is %6, %n van 13</numerusform>
            <numerusform>%1 van %2 naar %3 verplaatst, %4 en %5 is %6, %n van 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>Geweigerd, %1 en %2 is %3, geen kwadraat; je hebt %4 nog vast</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>Geweigerd, op %1 ligt al %2; je hebt %3 nog vast</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 ligt al op %2; je hebt hem nog vast</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 terug in de waaier, %n van 13</numerusform>
            <numerusform>%1 terug in de waaier, %n van 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 naast de schoppenkaarten neergelegd, %n van 13</numerusform>
            <numerusform>%1 naast de schoppenkaarten neergelegd, %n van 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>Geweigerd, een hartenkaart gaat op een schoppenkaart, of met Backspace terug in de waaier; je hebt %1 nog vast</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>Niets in je hand: pak met de spatiebalk een hartenkaart op en leg hem dan op %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>Je hebt %1 nog vast: leg hem neer met de spatiebalk of druk op Esc voordat je het speelveld verlaat</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>Opnieuw gedeeld; de focus staat op %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Tip: %1, nu op %2, hoort op %3, %4 en %5 is %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Tip: %1 hoort op %2, %3 en %4 is %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>%n van 13 paren klaar; vrij: %1; niet op een schoppenkaart: %2</numerusform>
            <numerusform>%n van 13 paren klaar; vrij: %1; niet op een schoppenkaart: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>geen</translation>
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
        <translation>Schoppenaas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Schoppentwee</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Schoppendrie</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Schoppenvier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Schoppenvijf</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Schoppenzes</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Schoppenzeven</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Schoppenacht</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Schoppennegen</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Schoppentien</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Schoppenboer</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Schoppenvrouw</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Schoppenheer</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ruitenaas</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Ruitentwee</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Ruitendrie</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Ruitenvier</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Ruitenvijf</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Ruitenzes</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Ruitenzeven</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ruitenacht</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Ruitennegen</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Ruitentien</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Ruitenboer</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ruitenvrouw</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ruitenheer</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Klaverenaas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Klaverentwee</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Klaverendrie</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Klaverenvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Klaverenvijf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Klaverenzes</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Klaverenzeven</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Klaverenacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Klaverennegen</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Klaverentien</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Klaverenboer</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Klaverenvrouw</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Klaverenheer</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Hartenaas</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Hartentwee</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Hartendrie</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Hartenvier</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Hartenvijf</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Hartenzes</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Hartenzeven</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Hartenacht</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Hartennegen</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Hartentien</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Hartenboer</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Hartenvrouw</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Hartenheer</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>Omgekeerde kaart</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · koppel harten aan schoppen: elk paar een kwadraat</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>Goed gedaan! Lukt het nu ook zonder tips?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>Gelukt! Bel je moeder en vertel het haar!</translation>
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
        <translation>Sleep elke hartenkaart zo op een
eigen schoppenkaart dat de som
van de waarden van elk paar een
kwadraat is.  (Kwadraten zijn
4, 9, 16, 25 enz.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>De boer telt 11, de vrouw 12
en de heer 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>Hoe moeilijk kan het zijn?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>Toetsen: met de pijltjestoetsen ga je over de kaarten; spatiebalk of Enter pakt een hartenkaart op en legt hem neer; Backspace legt hem terug in de waaier; met Esc bedenk je je; Tab gaat naar de knop Tip; F1 toont deze regels opnieuw; S vertelt hoe het spel ervoor staat.</translation>
    </message>
</context>
</TS>
