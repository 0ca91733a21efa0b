<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TAboutPanel</name>
    <message>
        <source>About</source>
        <extracomment>The about panel&apos;s name for screen readers, as the About menu title without its letter</extracomment>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The about panel&apos;s button, 55 pixels wide with its icon, 11-pixel font</extracomment>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>return to game</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) and screen-reader name of the about panel&apos;s button</extracomment>
        <translation>torna al joc</translation>
    </message>
    <message>
        <source>Email : %1</source>
        <extracomment>The about panel&apos;s contact line, 11-pixel font, 115 pixels that may grow to 216; %1 is the e-mail address. The space before the colon as in the window&apos;s &quot;Human :&quot;. The lines above it, the game&apos;s title and the author&apos;s credit &quot;Quorvish team&quot;, are names, and stay in every language as they are.</extracomment>
        <translation>Correu: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu title, 11-pixel font; the titles share the 274-pixel menu bar. The letter after &amp; opens it with Alt: it must differ from About&apos;s and from the move buttons&apos;.</extracomment>
        <translation>&amp;Joc</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) while the Game menu is highlighted</extracomment>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <extracomment>Item of the Game menu; F2 plays it too</extracomment>
        <translation>Partida &amp;nova</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) for the New game item</extracomment>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Item of the Game menu</extracomment>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Close the game</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) for the Quit item</extracomment>
        <translation>Tanca el joc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Menu title, 11-pixel font, that opens the about panel at once. The letter after &amp; must differ from Game&apos;s and from the move buttons&apos;.</extracomment>
        <translation>&amp;Quant a</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) for the About title; also the about panel&apos;s name for screen readers</extracomment>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Human :</source>
        <extracomment>The human&apos;s score caption: 72 pixels at a 19-pixel font, with the score box 102 pixels from the game area&apos;s edge. The space before the colon is the game&apos;s own typography: keep it where your language sets one, drop it where it sets none.</extracomment>
        <translation>Humà:</translation>
    </message>
    <message>
        <source>Velmor :</source>
        <extracomment>Velmor&apos;s score caption: 74 pixels at a 19-pixel font. Velmor is a name: write it as your language writes a foreign name, in its own letters where it has others (Arabic فيلمور, Russian Вельмор). The space before the colon as in &quot;Human :&quot;.</extracomment>
        <translation>Velmor:</translation>
    </message>
    <message>
        <source>human player</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) and screen-reader name of the human&apos;s score box</extracomment>
        <translation>jugador humà</translation>
    </message>
    <message>
        <source>Velmorian player</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) and screen-reader name of Velmor&apos;s score box</extracomment>
        <translation>jugador velmorià</translation>
    </message>
    <message>
        <source>&amp;Tails</source>
        <extracomment>Move button, 61 pixels wide beside the coin, 11-pixel font: your language&apos;s usual word for the side of a coin with its value. A word up to a sixth too long is drawn condensed. The letter after &amp; plays it alone and with Alt: it must differ from Heads&apos; and from the menu titles&apos;.</extracomment>
        <translation>C&amp;reu</translation>
    </message>
    <message>
        <source>&amp;Heads</source>
        <extracomment>Move button, 61 pixels wide beside the coin, 11-pixel font: your language&apos;s usual word for the side of a coin with the head. Its length and letter as for Tails.</extracomment>
        <translation>&amp;Cara</translation>
    </message>
    <message>
        <source>play Tails</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) and screen-reader name of the Tails button</extracomment>
        <translation>juga creu</translation>
    </message>
    <message>
        <source>play Heads</source>
        <extracomment>Hint line (150 pixels, 11-pixel font) and screen-reader name of the Heads button</extracomment>
        <translation>juga cara</translation>
    </message>
    <message>
        <source>New game. %1.</source>
        <extracomment>Spoken by screen readers; %1 is the standing, as &quot;Human 0, Velmor 0, move 0&quot;</extracomment>
        <translation>Partida nova. %1.</translation>
    </message>
    <message>
        <source>Game over. Human wins. Human %1, Velmor %2. F2 starts a new game.</source>
        <extracomment>Spoken by screen readers after the last turn when the human won; %1 and %2 are the two scores</extracomment>
        <translation>Fi de la partida. Guanya l&apos;humà. Humà %1, Velmor %2. F2 comença una partida nova.</translation>
    </message>
    <message>
        <source>Game over. Velmor wins. Human %1, Velmor %2. F2 starts a new game.</source>
        <extracomment>Spoken by screen readers after the last turn when Velmor won; %1 and %2 are the two scores</extracomment>
        <translation>Fi de la partida. Guanya Velmor. Humà %1, Velmor %2. F2 comença una partida nova.</translation>
    </message>
    <message>
        <source>Game over. It&apos;s a draw. Human %1, Velmor %2. F2 starts a new game.</source>
        <extracomment>Spoken by screen readers after the last turn when the scores are equal; %1 and %2 are the two scores</extracomment>
        <translation>Fi de la partida. Empat. Humà %1, Velmor %2. F2 comença una partida nova.</translation>
    </message>
    <message>
        <source>Human %1, Velmor %2, move %3</source>
        <extracomment>Spoken by screen readers after each turn: the two scores and the number of turns played</extracomment>
        <translation>Humà %1, Velmor %2, torn %3</translation>
    </message>
    <message>
        <source>Move : %1</source>
        <extracomment>The turn counter under the scores, 16-pixel font. It may grow to the right up to the move buttons, 88 pixels in all for &quot;%1&quot; = 100. The space before the colon as in &quot;Human :&quot;.</extracomment>
        <translation>Torn: %1</translation>
    </message>
    <message>
        <source>Humain :</source>
        <extracomment>The human&apos;s score caption again, 72 pixels at a 19-pixel font, after its strategy is chosen anew. The game&apos;s original language spells it the French way; give it in your language, as &quot;Human :&quot;.</extracomment>
        <translation>Humà:</translation>
    </message>
    <message>
        <source>Human scores. %1</source>
        <comment>the last turn</comment>
        <extracomment>Spoken by screen readers after the last turn, which the human scored; %1 is the game&apos;s end, as &quot;Game over. Human wins. Human 51, Velmor 49. F2 starts a new game.&quot;</extracomment>
        <translation>L&apos;humà marca. %1</translation>
    </message>
    <message>
        <source>Velmor scores. %1</source>
        <comment>the last turn</comment>
        <extracomment>Spoken by screen readers after the last turn, which Velmor scored; %1 is the game&apos;s end, as &quot;Game over. Velmor wins. Human 49, Velmor 51. F2 starts a new game.&quot;</extracomment>
        <translation>Velmor marca. %1</translation>
    </message>
    <message>
        <source>Human scores, %1 to %2.</source>
        <extracomment>Spoken by screen readers after a turn the human scored: %1 is the human&apos;s score, %2 Velmor&apos;s, as &quot;Human scores, 3 to 2.&quot; Keep it as short as your language says it: it must be heard before the next key, a second later.</extracomment>
        <translation>L&apos;humà marca, %1 a %2.</translation>
    </message>
    <message>
        <source>Velmor scores, %1 to %2.</source>
        <extracomment>Spoken by screen readers after a turn Velmor scored: %1 is Velmor&apos;s score, %2 the human&apos;s, as &quot;Velmor scores, 3 to 2.&quot; Keep it as short as your language says it: it must be heard before the next key, a second later.</extracomment>
        <translation>Velmor marca, %1 a %2.</translation>
    </message>
</context>
</TS>
