<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>范围检查错误</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>未找到资源 %1</translation>
    </message>
    <message>
        <source>Resource %1 is damaged</source>
        <extracomment>An error report; %1 names one of the program&apos;s built-in card pictures.</extracomment>
        <translation>资源 %1 已损坏</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <extracomment>An error report for a failure that carries no text of its own.</extracomment>
        <translation>未知错误</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TBoardSpeech</name>
    <message>
        <source>%1, with the %2</source>
        <extracomment>A spade and the heart that rests on it: &quot;Ace of Spades, with the Eight of Hearts&quot;</extracomment>
        <translation>%1，上面是%2</translation>
    </message>
    <message>
        <source>%1, on the %2</source>
        <extracomment>A heart and the spade it rests on: &quot;Eight of Hearts, on the Ace of Spades&quot;</extracomment>
        <translation>%1，在%2上</translation>
    </message>
    <message>
        <source>%1, not on a spade</source>
        <translation>%1，不在黑桃上</translation>
    </message>
    <message>
        <source>%1 picked up</source>
        <translation>已拿起%1</translation>
    </message>
    <message>
        <source>%1 not moved</source>
        <translation>%1未移动</translation>
    </message>
    <message>
        <source>%1 is already on the %2</source>
        <translation>%1已在%2上</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2</source>
        <translation>不行，%1上已有%2</translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square</source>
        <extracomment>A heart and a spade whose values add up to no perfect square: &quot;Seven and one make 8&quot;</extracomment>
        <translation>不行，%1加%2等于%3，不是平方数</translation>
    </message>
    <message>
        <source>%1, with the %2, taken</source>
        <extracomment>A spade that cannot take the heart in hand, as another rests on it</extracomment>
        <translation>%1，上面是%2，已占用</translation>
    </message>
    <message>
        <source>%1, free</source>
        <extracomment>A spade no heart rests on</extracomment>
        <translation>%1，空位</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, fits</source>
        <extracomment>A free spade that would take the heart in hand: &quot;Two of Spades, free, 7 and 2 make 9, fits&quot;</extracomment>
        <translation>%1，空位，%2加%3等于%4，可以放</translation>
    </message>
    <message>
        <source>%1, free, %2 and %3 make %4, no square</source>
        <extracomment>A free spade that would refuse the heart in hand: &quot;Ace of Spades, free, 7 and 1 make 8, no square&quot;</extracomment>
        <translation>%1，空位，%2加%3等于%4，不是平方数</translation>
    </message>
    <message numerus="yes">
        <source>%1 on the %2, %3 and %4 make %5, %n of 13</source>
        <extracomment>A heart put on a spade, the sum they make, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1已放到%2上，%3加%4等于%5，已配好%n对，共13对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moved from the %2 to the %3, %4 and %5 make %6, %n of 13</source>
        <extracomment>A heart moved from one spade to another, the sum, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1已从%2移到%3上，%4加%5等于%6，已配好%n对，共13对</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, %1 and %2 make %3, no square; still holding the %4</source>
        <extracomment>&quot;Refused, 7 and 1 make 8, no square; still holding the Seven of Hearts&quot;</extracomment>
        <translation>不行，%1加%2等于%3，不是平方数；手里仍拿着%4</translation>
    </message>
    <message>
        <source>Refused, the %1 holds the %2; still holding the %3</source>
        <translation>不行，%1上已有%2；手里仍拿着%3</translation>
    </message>
    <message>
        <source>%1 is already on the %2; still holding it</source>
        <translation>%1已在%2上；牌仍在手里</translation>
    </message>
    <message numerus="yes">
        <source>%1 back in the fan, %n of 13</source>
        <extracomment>A heart put back at its place below the spades by Backspace, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1已放回原处，已配好%n对，共13对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 put down off the spades, %n of 13</source>
        <extracomment>A heart put down by the mouse somewhere off the spades, and how many of the 13 pairs are done</extracomment>
        <translation>
            <numerusform>%1已放在黑桃之外，已配好%n对，共13对</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused, a heart goes on a spade, or back in the fan with Backspace; still holding the %1</source>
        <extracomment>Said when the player drops the carried heart on another heart by keys</extracomment>
        <translation>不行，红桃要放在黑桃上，或用退格键放回原处；手里仍拿着%1</translation>
    </message>
    <message>
        <source>Nothing in hand: pick up a heart with Space, then drop it on the %1</source>
        <extracomment>Space on a free spade while no heart is carried</extracomment>
        <translation>手里没有牌：先用空格键拿起一张红桃，再放到%1上</translation>
    </message>
    <message>
        <source>Still holding the %1: drop it with Space, or press Escape, before leaving the board</source>
        <extracomment>Tab while a heart is carried by keys</extracomment>
        <translation>手里仍拿着%1：离开牌桌前，请用空格键放下，或按 Esc 键</translation>
    </message>
    <message>
        <source>New deal; the focus is on the %1</source>
        <extracomment>After the completion box: the cards are dealt again; then the focused card&apos;s name</extracomment>
        <translation>已重新发牌；焦点在%1上</translation>
    </message>
    <message>
        <source>Hint: the %1, now on the %2, goes on the %3, %4 and %5 make %6</source>
        <extracomment>&quot;Hint: the Eight of Hearts, now on the Eight of Spades, goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>提示：%1现在在%2上，应放到%3上，%4加%5等于%6</translation>
    </message>
    <message>
        <source>Hint: the %1 goes on the %2, %3 and %4 make %5</source>
        <extracomment>&quot;Hint: the Eight of Hearts goes on the Ace of Spades, 8 and 1 make 9&quot;</extracomment>
        <translation>提示：%1应放到%2上，%3加%4等于%5</translation>
    </message>
    <message numerus="yes">
        <source>%n of 13 pairs done; free: %1; not on a spade: %2</source>
        <extracomment>The state key: pairs done, the free spades, the hearts not yet on a spade</extracomment>
        <translation>
            <numerusform>已配好%n对，共13对；空位：%1；不在黑桃上：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the state message, for an empty list: no spade is free, or every heart is on a spade</extracomment>
        <translation>无</translation>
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
        <translation>黑桃A</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>黑桃2</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>黑桃3</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>黑桃4</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>黑桃5</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>黑桃6</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>黑桃7</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>黑桃8</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>黑桃9</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>黑桃10</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>黑桃J</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>黑桃Q</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>黑桃K</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>方块A</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>方块2</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>方块3</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>方块4</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>方块5</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>方块6</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>方块7</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>方块8</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>方块9</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>方块10</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>方块J</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>方块Q</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>方块K</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>梅花A</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>梅花2</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>梅花3</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>梅花4</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>梅花5</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>梅花6</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>梅花7</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>梅花8</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>梅花9</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>梅花10</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>梅花J</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>梅花Q</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>梅花K</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>红桃A</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>红桃2</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>红桃3</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>红桃4</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>红桃5</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>红桃6</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>红桃7</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>红桃8</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>红桃9</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>红桃10</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>红桃J</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>红桃Q</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>红桃K</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>A card whose face is not known.</extracomment>
        <translation>纸牌</translation>
    </message>
    <message>
        <source>Card back</source>
        <extracomment>A card lying face down.</extracomment>
        <translation>牌背</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hint</source>
        <extracomment>The button that shows one correct pair by gliding a heart to its spade and back; it is 92 pixels wide.</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Kelmora %1 · pair each heart with a spade into a perfect square</source>
        <extracomment>The status bar&apos;s line; %1 is the version number. It must fit the window&apos;s width.</extracomment>
        <translation>Kelmora %1 · 红桃配黑桃，每对点数之和为完全平方数</translation>
    </message>
    <message>
        <source>Nice job, now can you do it with out hints?</source>
        <extracomment>The board is full and the player used Hint: praise, and a playful dare to do it again unaided. Keep it warm and light.</extracomment>
        <translation>干得好！现在能不用提示完成吗？</translation>
    </message>
    <message>
        <source>You did it! Call Mom and let her know!</source>
        <translation>你成功了！快打电话告诉妈妈吧！</translation>
    </message>
</context>
<context>
    <name>TIntroDlg</name>
    <message>
        <source>OK</source>
        <extracomment>Closes the rules dialog; the button is 75 pixels wide.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Drag each heart card onto a
different spade card in such a way
that the sum of values of each pair
is a perfect square.  (Squares are
4,9,16,25, etc. ).</source>
        <extracomment>The rules, first paragraph. The dialog has no scroll bar: it shows 11 lines of about 34 Latin letters (fewer wide characters), and the three paragraphs with a blank line after each must fill no more. Break the lines where they read best; a longer line wraps and takes one line more.</extracomment>
        <translation>将每张红桃拖到不同的黑桃上，
使每对牌的点数之和
都是完全平方数。
（平方数如 4、9、16、25 等。）</translation>
    </message>
    <message>
        <source>Jack has value 11, Queen has
value 12, and King has value 13.</source>
        <extracomment>The rules, second paragraph: the values of the face cards (the ace counts 1).</extracomment>
        <translation>J 算 11 点，Q 算 12 点，
K 算 13 点。</translation>
    </message>
    <message>
        <source>How hard can that be?</source>
        <extracomment>The rules, last paragraph: a light-hearted challenge.</extracomment>
        <translation>这能有多难呢？</translation>
    </message>
    <message>
        <source>Keys: the arrow keys move over the cards; Space or Enter picks up a heart and drops it; Backspace puts it back in the fan; Escape changes your mind; Tab goes to the Hint button; F1 shows these rules again; S tells how the game stands.</source>
        <extracomment>Read by a screen reader after the rules. Space, Enter, Backspace, Escape, Tab, F1 and S are the names of keys on the keyboard; S is the letter key, whatever the language.</extracomment>
        <translation>按键：方向键在牌间移动；空格键或回车键拿起红桃，再按一次放下；退格键将牌放回原处；Esc 键取消；Tab 键转到“提示”按钮；F1 再次显示规则；S 报告当前局面。</translation>
    </message>
</context>
</TS>
