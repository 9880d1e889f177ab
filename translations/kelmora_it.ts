<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Errore di controllo dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Risorsa %1 non trovata</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>La risorsa %1 è danneggiata</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>Errore sconosciuto</translation>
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
        <translation>%1, con sopra %2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, su %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, fuori dalle picche</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>Carta presa: %1</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>Carta non spostata: %1</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 è già su %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>Rifiutato: su %1 c&apos;è già %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>Rifiutato: %1 e %2 fanno %3, non è un quadrato</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, con sopra %2, non disponibile</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, disponibile</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, disponibile, %2 e %3 fanno %4, va bene</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, disponibile, %2 e %3 fanno %4, non è un quadrato</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 su %2, %3 e %4 fanno %5, %n di 13</numerusform>
            <numerusform>%1 su %2, %3 e %4 fanno %5, %n di 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 passa da %2 a %3, %4 e %5 fanno %6, %n di 13</numerusform>
            <numerusform>%1 passa da %2 a %3, %4 e %5 fanno %6, %n di 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>Rifiutato: %1 e %2 fanno %3, non è un quadrato; ancora in mano: %4</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>Rifiutato: su %1 c&apos;è già %2; ancora in mano: %3</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 è già su %2; ancora in mano</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 torna nel ventaglio, %n di 13</numerusform>
            <numerusform>%1 torna nel ventaglio, %n di 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>Carta posata fuori dalle picche: %1, %n di 13</numerusform>
            <numerusform>Carta posata fuori dalle picche: %1, %n di 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>Rifiutato: i cuori vanno sulle picche, o tornano nel ventaglio con Backspace; ancora in mano: %1</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>Niente in mano: prendi una carta di cuori con Spazio, poi posala su %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>Ancora in mano: %1; posala con Spazio o premi Esc prima di lasciare il tavolo</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>Nuova smazzata; focus su %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Indizio: %1, ora su %2, va su %3, %4 e %5 fanno %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Indizio: %1 va su %2, %3 e %4 fanno %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>%n coppia fatta su 13; disponibili: %1; fuori dalle picche: %2</numerusform>
            <numerusform>%n coppie fatte su 13; disponibili: %1; fuori dalle picche: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>nessuna</translation>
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
        <translation>Asso di picche</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Due di picche</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Tre di picche</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Quattro di picche</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Cinque di picche</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Sei di picche</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Sette di picche</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Otto di picche</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Nove di picche</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Dieci di picche</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Fante di picche</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Donna di picche</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Re di picche</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Asso di quadri</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Due di quadri</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Tre di quadri</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Quattro di quadri</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Cinque di quadri</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Sei di quadri</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Sette di quadri</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Otto di quadri</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Nove di quadri</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Dieci di quadri</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Fante di quadri</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Donna di quadri</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Re di quadri</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Asso di fiori</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Due di fiori</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Tre di fiori</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Quattro di fiori</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Cinque di fiori</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Sei di fiori</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Sette di fiori</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Otto di fiori</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Nove di fiori</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Dieci di fiori</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Fante di fiori</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Donna di fiori</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Re di fiori</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Asso di cuori</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Due di cuori</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Tre di cuori</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Quattro di cuori</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Cinque di cuori</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Sei di cuori</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Sette di cuori</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Otto di cuori</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Nove di cuori</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Dieci di cuori</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Fante di cuori</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Donna di cuori</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Re di cuori</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>Dorso della carta</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>Indizio</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · abbina cuori e picche in quadrati perfetti</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>Ben fatto! E ora ci riesci anche senza indizi?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>Ce l&apos;hai fatta! Chiama la mamma e diglielo!</translation>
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
        <translation>Metti ogni carta di cuori su una
carta di picche diversa, in modo
che la somma di ogni coppia sia
un quadrato perfetto.
(I quadrati: 4, 9, 16, 25 ecc.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>Il fante vale 11, la donna 12
e il re 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>Quanto sarà mai difficile?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>Tasti: con le frecce ti sposti tra le carte; Spazio o Invio prende una carta di cuori e la posa; Backspace la rimette nel ventaglio; Esc annulla; Tab va al pulsante Indizio; F1 mostra di nuovo queste regole; S dice a che punto è la partita.</translation>
    </message>
</context>
</TS>
