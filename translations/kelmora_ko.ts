<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>범위 검사 오류</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>리소스를 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>리소스가 손상됨: %1</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>알 수 없는 오류</translation>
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
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>%1, with the %2</source>
        <extracomment>A spade and the heart that rests on it: &quot;Ace of Spades, with the Eight of Hearts&quot;</extracomment>
        <translation>%1, 위에 %2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1, 아래에 %2</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1, 스페이드 위에 없음</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>%1 들어 올림</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1 이동 안 됨</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1, 이미 %2 위에 있음</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>거부됨, %1 위에 이미 카드 있음: %2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>거부됨, %1, %2의 합은 %3, 제곱수가 아님</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1, 위에 %2, 차 있음</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1, 비어 있음</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1, 비어 있음, %2, %3의 합은 %4, 놓을 수 있음</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1, 비어 있음, %2, %3의 합은 %4, 제곱수가 아님</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1, %2 위에 놓음, %3, %4의 합은 %5, 13쌍 중 %n쌍 완성</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1, %2 위에서 %3 위로 옮김, %4, %5의 합은 %6, 13쌍 중 %n쌍 완성</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>거부됨, %1, %2의 합은 %3, 제곱수가 아님. %4 계속 들고 있음</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>거부됨, %1 위에 이미 카드 있음: %2. %3 계속 들고 있음</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1, 이미 %2 위에 있음. 계속 들고 있음</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1, 제자리로 돌아감, 13쌍 중 %n쌍 완성</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1, 스페이드 밖에 내려놓음, 13쌍 중 %n쌍 완성</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>거부됨, 하트는 스페이드 위에 놓거나 Backspace 키로 제자리에 돌려놓아야 함. %1 계속 들고 있음</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>들고 있는 카드 없음: 스페이스 키로 하트를 든 다음 %1 위에 놓으세요</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>%1 계속 들고 있음: 보드를 떠나기 전에 스페이스 키로 내려놓거나 Esc 키를 누르세요</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>카드를 새로 돌림. 포커스: %1</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>힌트: %1, 지금 %2 위, %3 위로 옮기기, %4, %5의 합은 %6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>힌트: %1, %2 위에 놓기, %3, %4의 합은 %5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>13쌍 중 %n쌍 완성. 빈 스페이드: %1. 스페이드 위에 없음: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>없음</translation>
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
        <translation>스페이드 에이스</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>스페이드 2</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>스페이드 3</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>스페이드 4</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>스페이드 5</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>스페이드 6</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>스페이드 7</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>스페이드 8</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>스페이드 9</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>스페이드 10</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>스페이드 잭</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>스페이드 퀸</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>스페이드 킹</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>다이아몬드 에이스</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>다이아몬드 2</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>다이아몬드 3</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>다이아몬드 4</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>다이아몬드 5</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>다이아몬드 6</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>다이아몬드 7</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>다이아몬드 8</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>다이아몬드 9</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>다이아몬드 10</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>다이아몬드 잭</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>다이아몬드 퀸</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>다이아몬드 킹</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>클로버 에이스</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>클로버 2</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>클로버 3</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>클로버 4</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>클로버 5</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>클로버 6</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>클로버 7</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>클로버 8</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>클로버 9</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>클로버 10</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>클로버 잭</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>클로버 퀸</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>클로버 킹</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>하트 에이스</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>하트 2</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>하트 3</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>하트 4</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>하트 5</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>하트 6</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>하트 7</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>하트 8</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>하트 9</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>하트 10</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>하트 잭</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>하트 퀸</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>하트 킹</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>카드</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>카드 뒷면</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · 하트와 스페이드를 짝지어 합이 제곱수가 되게 하세요</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>잘했어요! 이제 힌트 없이도 할 수 있을까요?</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>해냈어요! 엄마에게 전화해서 자랑하세요!</translation>
    </message>
</context>
<context>
    <name>TIntroDlg</name>
    <message>
        <source>OK</source>
        <extracomment>Closes the rules dialog; the button is 75 pixels wide.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Drag each heart card onto a
different spade card in such a way
that the sum of values of each pair
is a perfect square.  (Squares are
4,9,16,25, etc. ).</source>
        <extracomment>The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34 Latin letters (fewer wide characters), and the three paragraphs with a blank line after each must fill no more. Break the lines where they read best; a longer line wraps and takes one line more.</extracomment>
        <translation>하트 카드를 하나씩 서로 다른
스페이드 카드 위에 놓아, 각 쌍의
합이 제곱수가 되게 하세요.
(제곱수: 4, 9, 16, 25 등)</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>잭은 11, 퀸은 12,
킹은 13입니다.</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>얼마나 어렵겠어요?</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>키: 화살표 키로 카드 사이를 이동합니다. 스페이스 키나 Enter 키로 하트를 들고 내려놓습니다. Backspace 키로 제자리에 돌려놓습니다. Esc 키로 취소합니다. Tab 키를 누르면 힌트 버튼으로 갑니다. F1 키로 이 규칙을 다시 봅니다. S 키로 게임 상황을 듣습니다.</translation>
    </message>
</context>
</TS>
