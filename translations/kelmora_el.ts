<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Σφάλμα ελέγχου ορίων</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Ο πόρος %1 δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>Ο πόρος %1 είναι κατεστραμμένος</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>Άγνωστο σφάλμα</translation>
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
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>%1, with the %2</source>
        <extracomment>A spade and the heart that rests on it: &quot;Ace of Spades, with the Eight of Hearts&quot;</extracomment>
        <translation>%1, από πάνω %2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, από κάτω %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, όχι πάνω σε μπαστούνι</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 σηκώθηκε</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 δεν μετακινήθηκε</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1 είναι ήδη εκεί, από κάτω %2</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>Απορρίφθηκε, %1 έχει ήδη από πάνω %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>Απορρίφθηκε, %1 και %2 κάνουν %3, όχι τετράγωνο</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, από πάνω %2, θέση πιασμένη</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, ελεύθερη θέση</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, ελεύθερη θέση, %2 και %3 κάνουν %4, ταιριάζει</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, ελεύθερη θέση, %2 και %3 κάνουν %4, όχι τετράγωνο</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1, από κάτω %2, %3 και %4 κάνουν %5, %n από τα 13</numerusform>
            <numerusform>%1, από κάτω %2, %3 και %4 κάνουν %5, %n από τα 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 μετακινήθηκε, πριν από κάτω %2, τώρα από κάτω %3, %4 και %5 κάνουν %6, %n από τα 13</numerusform>
            <numerusform>%1 μετακινήθηκε, πριν από κάτω %2, τώρα από κάτω %3, %4 και %5 κάνουν %6, %n από τα 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>Απορρίφθηκε, %1 και %2 κάνουν %3, όχι τετράγωνο. Ακόμα στο χέρι: %4</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>Απορρίφθηκε, %1 έχει ήδη από πάνω %2. Ακόμα στο χέρι: %3</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1 είναι ήδη εκεί, από κάτω %2. Ακόμα στο χέρι</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 γύρισε στη βεντάλια, %n από τα 13</numerusform>
            <numerusform>%1 γύρισε στη βεντάλια, %n από τα 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1 αφέθηκε έξω από τα μπαστούνια, %n από τα 13</numerusform>
            <numerusform>%1 αφέθηκε έξω από τα μπαστούνια, %n από τα 13</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>Απορρίφθηκε, η κούπα πάει πάνω σε μπαστούνι ή πίσω στη βεντάλια με το Backspace. Ακόμα στο χέρι: %1</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>Τίποτα στο χέρι: σήκωσε μια κούπα με το Διάστημα και μετά άφησέ την εδώ: %1</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>Ακόμα στο χέρι: %1. Άφησέ την με το Διάστημα ή πάτα Esc πριν βγεις από το ταμπλό</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>Νέο μοίρασμα. Εστίαση: %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Υπόδειξη: %1, τώρα από κάτω %2, σωστό μπαστούνι: %3, %4 και %5 κάνουν %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>Υπόδειξη: %1, σωστό μπαστούνι: %2, %3 και %4 κάνουν %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>Έτοιμα ζευγάρια: %n από τα 13. Ελεύθερα μπαστούνια: %1. Όχι πάνω σε μπαστούνι: %2</numerusform>
            <numerusform>Έτοιμα ζευγάρια: %n από τα 13. Ελεύθερα μπαστούνια: %1. Όχι πάνω σε μπαστούνι: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>κανένα</translation>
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
        <translation>Άσος μπαστούνι</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Δυάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Τριάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Τεσσάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Πεντάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Εξάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Εφτάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Οχτάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Εννιάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Δεκάρι μπαστούνι</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Βαλές μπαστούνι</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Ντάμα μπαστούνι</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Ρήγας μπαστούνι</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Άσος καρό</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Δυάρι καρό</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Τριάρι καρό</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Τεσσάρι καρό</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Πεντάρι καρό</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Εξάρι καρό</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Εφτάρι καρό</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Οχτάρι καρό</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Εννιάρι καρό</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Δεκάρι καρό</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Βαλές καρό</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Ντάμα καρό</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Ρήγας καρό</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Άσος σπαθί</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Δυάρι σπαθί</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Τριάρι σπαθί</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Τεσσάρι σπαθί</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Πεντάρι σπαθί</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Εξάρι σπαθί</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Εφτάρι σπαθί</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Οχτάρι σπαθί</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Εννιάρι σπαθί</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Δεκάρι σπαθί</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Βαλές σπαθί</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Ντάμα σπαθί</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Ρήγας σπαθί</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Άσος κούπα</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Δυάρι κούπα</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Τριάρι κούπα</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Τεσσάρι κούπα</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Πεντάρι κούπα</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Εξάρι κούπα</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Εφτάρι κούπα</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Οχτάρι κούπα</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Εννιάρι κούπα</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Δεκάρι κούπα</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Βαλές κούπα</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Ντάμα κούπα</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Ρήγας κούπα</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>Χαρτί</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>Πλάτη χαρτιού</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · ταίριαξε κούπες με μπαστούνια σε τέλεια τετράγωνα</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>Μπράβο! Τώρα τα καταφέρνεις και χωρίς υποδείξεις;</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>Τα κατάφερες! Πάρε τη μαμά σου να της το πεις!</translation>
    </message>
</context>
<context>
    <name>TIntroDlg</name>
    <message>
        <source>OK</source>
        <extracomment>Closes the rules dialog; the button is 75 pixels wide.</extracomment>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Drag each heart card onto a
different spade card in such a way
that the sum of values of each pair
is a perfect square.  (Squares are
4,9,16,25, etc. ).</source>
        <extracomment>The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34 Latin letters (fewer wide characters), and the three paragraphs with a blank line after each must fill no more. Break the lines where they read best; a longer line wraps and takes one line more.</extracomment>
        <translation>Βάλε κάθε κούπα πάνω σε ένα
διαφορετικό μπαστούνι, ώστε το
άθροισμα κάθε ζευγαριού να είναι
τέλειο τετράγωνο.
(Τετράγωνα: 4, 9, 16, 25 κ.λπ.)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>Ο βαλές αξίζει 11, η ντάμα 12
και ο ρήγας 13.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>Πόσο δύσκολο μπορεί να είναι;</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>Πλήκτρα: με τα βέλη κινείσαι ανάμεσα στα χαρτιά. Το Διάστημα ή το Enter σηκώνει μια κούπα και την αφήνει. Το Backspace την ξαναβάζει στη βεντάλια. Το Esc ακυρώνει. Το Tab πηγαίνει στο κουμπί Υπόδειξη. Το F1 δείχνει ξανά τους κανόνες. Το S λέει πώς πάει το παιχνίδι.</translation>
    </message>
</context>
</TS>
