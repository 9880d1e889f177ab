<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Arvoalueen tarkistusvirhe</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Resurssia %1 ei löydy</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Resurssi %1 on vioittunut</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>Tuntematon virhe</translation>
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
        <translation>%1, päällä %2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, alla %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, ei patakortin päällä</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 nostettu</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 ei siirtynyt</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 on jo kortin %2 päällä</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>Hylätty, kortin %1 päällä on jo %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>Hylätty, %1 ja %2 ovat yhteensä %3, ei neliöluku</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, päällä %2, varattu</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, vapaa</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, vapaa, %2 ja %3 ovat yhteensä %4, sopii</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, vapaa, %2 ja %3 ovat yhteensä %4, ei neliöluku</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 kortin %2 päällä, %3 ja %4 ovat yhteensä %5, %n 13:sta</numerusform>
            <numerusform>%1 kortin %2 päällä, %3 ja %4 ovat yhteensä %5, %n 13:sta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 siirretty kortin %2 päältä kortin %3 päälle, %4 ja %5 ovat yhteensä %6, %n 13:sta</numerusform>
            <numerusform>%1 siirretty kortin %2 päältä kortin %3 päälle, %4 ja %5 ovat yhteensä %6, %n 13:sta</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>Hylätty, %1 ja %2 ovat yhteensä %3, ei neliöluku; %4 yhä kädessä</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>Hylätty, kortin %1 päällä on jo %2; %3 yhä kädessä</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 on jo kortin %2 päällä; yhä kädessä</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 takaisin viuhkassa, %n 13:sta</numerusform>
            <numerusform>%1 takaisin viuhkassa, %n 13:sta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 laskettu patakorttien ulkopuolelle, %n 13:sta</numerusform>
            <numerusform>%1 laskettu patakorttien ulkopuolelle, %n 13:sta</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>Hylätty, herttakortti kuuluu patakortin päälle tai askelpalauttimella takaisin viuhkaan; %1 yhä kädessä</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>Ei mitään kädessä: nosta herttakortti välilyönnillä ja laske se sitten kortin %1 päälle</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>%1 yhä kädessä: laske se välilyönnillä tai paina Esc, ennen kuin poistut pelilaudalta</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>Uusi jako; kohdistus: %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Vihje: %1, nyt kortin %2 päällä, kuuluu kortin %3 päälle, %4 ja %5 ovat yhteensä %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Vihje: %1 kuuluu kortin %2 päälle, %3 ja %4 ovat yhteensä %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>Pareja valmiina %n 13:sta; vapaat: %1; ei patakortin päällä: %2</numerusform>
            <numerusform>Pareja valmiina %n 13:sta; vapaat: %1; ei patakortin päällä: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>ei yhtään</translation>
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
        <translation>Pataässä</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Patakakkonen</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Patakolmonen</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Patanelonen</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Patavitonen</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Patakuutonen</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Pataseiska</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Patakasi</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Pataysi</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Patakymppi</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Patajätkä</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Patarouva</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Patakuningas</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Ruutuässä</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Ruutukakkonen</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Ruutukolmonen</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Ruutunelonen</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Ruutuvitonen</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Ruutukuutonen</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Ruutuseiska</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Ruutukasi</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Ruutuysi</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Ruutukymppi</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Ruutujätkä</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ruuturouva</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ruutukuningas</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Ristiässä</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Ristikakkonen</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Ristikolmonen</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Ristinelonen</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Ristivitonen</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Ristikuutonen</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Ristiseiska</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Ristikasi</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Ristiysi</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Ristikymppi</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Ristijätkä</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Ristirouva</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Ristikuningas</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Herttaässä</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Herttakakkonen</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Herttakolmonen</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Herttanelonen</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Herttavitonen</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Herttakuutonen</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Herttaseiska</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Herttakasi</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Herttaysi</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Herttakymppi</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Herttajätkä</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Herttarouva</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Herttakuningas</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>Kortti</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>Kortin selkäpuoli</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · hertta ja pata pariksi, summaksi neliöluku</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>Hienoa! Pystytkö nyt samaan ilman vihjeitä?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>Onnistuit! Soita äidille ja kerro hänelle!</translation>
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
        <translation>Siirrä jokainen herttakortti eri
patakortin päälle niin, että joka
parin arvojen summa on neliöluku.
(Neliöluvut: 4, 9, 16, 25 jne.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>Jätkän arvo on 11, rouvan 12
ja kuninkaan 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>Kuinka vaikeaa se voi olla?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>Näppäimet: nuolinäppäimillä liikutaan korttien välillä; välilyönti tai Enter nostaa herttakortin ja laskee sen; askelpalautin palauttaa sen viuhkaan; Esc peruu; sarkain siirtyy Vihje-painikkeeseen; F1 näyttää nämä säännöt uudelleen; S kertoo pelin tilanteen.</translation>
    </message>
</context>
</TS>
