<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Empty.</source>
        <translation>空です。</translation>
    </message>
    <message>
        <source>%1 plus</source>
        <translation>%1 はプラス</translation>
    </message>
    <message>
        <source>%1 minus</source>
        <translation>%1 はマイナス</translation>
    </message>
    <message>
        <source>CZ worlds %1 to %2, input state %3.</source>
        <translation>CZ の世界 %1 から %2 まで、入力状態 %3。</translation>
    </message>
    <message>
        <source>first Hadamard branch %1</source>
        <translation>最初のアダマールゲートの分岐 %1</translation>
    </message>
    <message>
        <source>CX worlds %1 to %2, input state %3, first Hadamard branch %4.</source>
        <translation>CX の世界 %1 から %2 まで、入力状態 %3、最初のアダマールゲートの分岐 %4。</translation>
    </message>
    <message>
        <source>second-qubit Hadamard branches %1 and %2</source>
        <translation>2 番目の量子ビットへのアダマールゲートの分岐 %1 と %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>select the CZ circuit or the CX circuit</source>
        <translation>CZ回路 か CX回路 を選択</translation>
    </message>
    <message>
        <source>Select the CZ circuit or the CX circuit. This switches between the diffusion step built around a controlled Z gate, with 16 worlds, and the one built around a controlled NOT gate, with 64 worlds. The marked state goes back to 00, with the minus sign on the first qubit.</source>
        <translation>CZ回路 か CX回路 を選択。16 の世界をたどる、制御 Z ゲートを中心にした拡散と、64 の世界をたどる、制御 NOT ゲートを中心にした拡散を切り替えます。印を付けた状態は 00 に戻り、マイナスは 1 番目の量子ビットにつきます。</translation>
    </message>
    <message>
        <source>select the bit to negate</source>
        <translation>マイナスにするビットを選択</translation>
    </message>
    <message>
        <source>Select the bit to negate. Each press moves the oracle&apos;s minus sign to the other qubit, and every second press moves on to the next marked basis state, eight choices in all.</source>
        <translation>マイナスにするビットを選択。押すたびにオラクルのマイナスの符号がもう一方の量子ビットに移り、2 回押すごとに次の計算基底の状態に印が移ります。選べるのは全部で 8 通りです。</translation>
    </message>
    <message>
        <source>execute</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Execute. This runs the selected circuit, writes the table of signs and shows the first group of worlds.</source>
        <translation>実行。選んだ回路を実行し、符号の表を書き、最初の世界の組を表示します。</translation>
    </message>
    <message>
        <source>select the circuit to display</source>
        <translation>表示する回路を選択</translation>
    </message>
    <message>
        <source>Select the circuit to display. This shows the next group of four worlds.</source>
        <translation>表示する回路を選択。次の 4 つの世界の組を表示します。</translation>
    </message>
    <message>
        <source>State table</source>
        <translation>状態の表</translation>
    </message>
    <message>
        <source>Circuit kind</source>
        <translation>回路の種類</translation>
    </message>
    <message>
        <source>Marked state</source>
        <translation>印を付けた状態</translation>
    </message>
    <message>
        <source>World strip</source>
        <translation>世界の図</translation>
    </message>
    <message>
        <source>View on display</source>
        <translation>表示中の組</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>World %1, %2. End signs not computed.</source>
        <translation>世界 %1、%2。終端の符号はまだ計算されていません。</translation>
    </message>
    <message>
        <source>World %1, %2. End signs %3.</source>
        <translation>世界 %1、%2。終端の符号は %3。</translation>
    </message>
    <message>
        <source>CZ view %1 of 4, the worlds of input state %2.</source>
        <translation>CZ の表示、4 つのうち %1 つ目。入力状態 %2 の世界。</translation>
    </message>
    <message>
        <source>CX view %1 of 16, input state %2, first Hadamard branch %3.</source>
        <translation>CX の表示、16 のうち %1 番目。入力状態 %2、最初のアダマールゲートの分岐 %3。</translation>
    </message>
    <message>
        <source>Marked state %1. The first qubit is %2, the second %3, and the minus sign is on the upper arrow.</source>
        <translation>印を付けた状態は %1。1 番目の量子ビットは %2、2 番目の量子ビットは %3 で、マイナスの符号は上の矢印にあります。</translation>
    </message>
    <message>
        <source>Marked state %1. The first qubit is %2, the second %3, and the minus sign is on the lower arrow.</source>
        <translation>印を付けた状態は %1。1 番目の量子ビットは %2、2 番目の量子ビットは %3 で、マイナスの符号は下の矢印にあります。</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Marked state %1.</source>
        <translation>印を付けた状態は %1。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>, the others 0</source>
        <translation>、ほかは 0</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Table copied.</source>
        <translation>表をコピーしました。</translation>
    </message>
    <message>
        <source>%1 copied.</source>
        <translation>%1をコピーしました。</translation>
    </message>
    <message>
        <source>Now marked state %1.</source>
        <translation>いま、印を付けた状態は %1。</translation>
    </message>
    <message>
        <source>CZ run, marked state %1. %2. %3.</source>
        <translation>CZ 回路を実行しました。印を付けた状態は %1。%2。%3。</translation>
    </message>
    <message>
        <source>CX run, marked state %1. %2. %3.</source>
        <translation>CX 回路を実行しました。印を付けた状態は %1。%2。%3。</translation>
    </message>
    <message>
        <source>Now the CZ circuit.</source>
        <translation>いまは CZ 回路。</translation>
    </message>
    <message>
        <source>Now the CX circuit.</source>
        <translation>いまは CX 回路。</translation>
    </message>
    <message>
        <source>View %1 of %2, input state %3</source>
        <translation>表示は %2 つのうち %1 つ目、入力状態 %3</translation>
    </message>
    <message>
        <source>View %1 of %2, input state %3, first Hadamard branch %4</source>
        <translation>表示は %2 のうち %1 番目、入力状態 %3、最初のアダマールゲートの分岐 %4</translation>
    </message>
    <message>
        <source>The sum for %1 is %2</source>
        <translation>%1 の和は %2</translation>
    </message>
    <message>
        <source>for %1 it is %2</source>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>Every sum is 0</source>
        <translation>和はどれも 0</translation>
    </message>
    <message>
        <source>. </source>
        <comment>between two sentences</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>End state %1, sum %2, amplitude %3, probability %4.</source>
        <translation>終状態 %1、和 %2、振幅 %3、確率 %4。</translation>
    </message>
    <message>
        <source>%1, heading.</source>
        <translation>%1、見出し。</translation>
    </message>
    <message>
        <source>CZ circuit, %1 worlds, marked state back to %2.</source>
        <translation>CZ 回路、世界は %1 個。印を付けた状態は最初に戻り、%2です。</translation>
    </message>
    <message>
        <source>CX circuit, %1 worlds, marked state back to %2.</source>
        <translation>CX 回路、世界は %1 個。印を付けた状態は最初に戻り、%2です。</translation>
    </message>
</context>
<context>
    <name>CopyAndSave</name>
    <message>
        <source>SVG image with label (*.svg)</source>
        <translation>ラベル付き SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PNG image with label (*.png)</source>
        <translation>ラベル付き PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>World strip</source>
        <translation>世界の図</translation>
    </message>
    <message>
        <source>Copy the world strip picture as PNG and SVG</source>
        <translation>世界の図を PNG と SVG でコピーします</translation>
    </message>
    <message>
        <source>Save the world strip picture as SVG or PNG</source>
        <translation>世界の図を SVG か PNG で保存します</translation>
    </message>
    <message>
        <source>Marked state</source>
        <translation>印を付けた状態</translation>
    </message>
    <message>
        <source>Copy the marked state picture as PNG and SVG</source>
        <translation>印を付けた状態の図を PNG と SVG でコピーします</translation>
    </message>
    <message>
        <source>Save the marked state picture as SVG or PNG</source>
        <translation>印を付けた状態の図を SVG か PNG で保存します</translation>
    </message>
    <message>
        <source>Circuit view</source>
        <translation>表示中の組</translation>
    </message>
    <message>
        <source>Copy the circuit view picture as PNG and SVG</source>
        <translation>表示中の組の図を PNG と SVG でコピーします</translation>
    </message>
    <message>
        <source>Save the circuit view picture as SVG or PNG</source>
        <translation>表示中の組の図を SVG か PNG で保存します</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>表に名前を付けて保存</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Save worlds as CSV</source>
        <translation>世界を CSV で保存</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>図をコピー</translation>
    </message>
    <message>
        <source>Copy picture (drawn part)</source>
        <translation>図をコピー（描かれた部分）</translation>
    </message>
    <message>
        <source>Copy the world strip without the picture box&apos;s empty part, for a slide</source>
        <translation>世界の図を、空いた部分を除いてスライド用にコピーします</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>図に名前を付けて保存…</translation>
    </message>
    <message>
        <source>State table</source>
        <translation>状態の表</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>表をコピー</translation>
    </message>
    <message>
        <source>Save table as…</source>
        <translation>表に名前を付けて保存…</translation>
    </message>
    <message>
        <source>Save worlds as CSV…</source>
        <translation>世界を CSV で保存…</translation>
    </message>
    <message>
        <source>Save the table of signs as a text file</source>
        <translation>符号の表をテキストファイルに保存します</translation>
    </message>
    <message>
        <source>Save every world&apos;s codes and signs as CSV</source>
        <translation>すべての世界の符号と値を CSV で保存します</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>%1 was not saved: the PNG image could not be made.</source>
        <translation>%1 は保存されませんでした。PNG 画像を作れませんでした。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 は保存されませんでした：%2</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>図に名前を付けて保存</translation>
    </message>
    <message>
        <source>Copy the table of signs as text and as a table</source>
        <translation>符号の表をテキストと表の形でコピーします</translation>
    </message>
    <message>
        <source>it is not a regular file (a folder, a device or a pipe)</source>
        <translation>通常のファイルではありません（フォルダー、デバイス、パイプのいずれかです）</translation>
    </message>
    <message>
        <source>its name holds characters that are not UTF-8, and a file of another name is not written</source>
        <translation>名前に UTF-8 でない文字が含まれています。別の名前のファイルは書き込みません</translation>
    </message>
</context>
<context>
    <name>Explanations</name>
    <message>
        <source>first qubit</source>
        <translation>1 番目の量子ビット</translation>
    </message>
    <message>
        <source>second qubit</source>
        <translation>2 番目の量子ビット</translation>
    </message>
    <message>
        <source>at the input (after the oracle)</source>
        <translation>最初の段階（オラクルの後）</translation>
    </message>
    <message>
        <source>after the first Hadamard</source>
        <translation>最初のアダマールゲートの後</translation>
    </message>
    <message>
        <source>after X</source>
        <translation>X の後</translation>
    </message>
    <message>
        <source>after H on the second qubit</source>
        <translation>2 番目の量子ビットへの H の後</translation>
    </message>
    <message>
        <source>after CZ</source>
        <translation>CZ の後</translation>
    </message>
    <message>
        <source>after CX</source>
        <translation>CX の後</translation>
    </message>
    <message>
        <source>after the second H on the second qubit</source>
        <translation>2 番目の量子ビットへの 2 回目の H の後</translation>
    </message>
    <message>
        <source>after the second X</source>
        <translation>2 回目の X の後</translation>
    </message>
    <message>
        <source>after the last Hadamard, end state %1</source>
        <translation>最後のアダマールゲートの後、終状態 %1</translation>
    </message>
    <message>
        <source>an up arrow, value 0, plain and black: a plus sign</source>
        <translation>上向きの矢印で値 0、細い黒なのでプラスの符号</translation>
    </message>
    <message>
        <source>an up arrow, value 0, bold and blue: a minus sign</source>
        <translation>上向きの矢印で値 0、太い青なのでマイナスの符号</translation>
    </message>
    <message>
        <source>a down arrow, value 1, plain and black: a plus sign</source>
        <translation>下向きの矢印で値 1、細い黒なのでプラスの符号</translation>
    </message>
    <message>
        <source>a down arrow, value 1, bold and blue: a minus sign</source>
        <translation>下向きの矢印で値 1、太い青なのでマイナスの符号</translation>
    </message>
    <message>
        <source>Both qubits have a plus sign: the world is positive.</source>
        <translation>両方の量子ビットがプラスの符号なので、世界は正です。</translation>
    </message>
    <message>
        <source>One qubit carries a minus sign: the world is negative.</source>
        <translation>一方の量子ビットだけがマイナスの符号を持つので、世界は負です。</translation>
    </message>
    <message>
        <source>Both qubits carry a minus sign: the world is positive again.</source>
        <translation>両方の量子ビットがマイナスの符号を持つので、世界は再び正です。</translation>
    </message>
    <message>
        <source>World %1, input %2, %3:</source>
        <translation>世界 %1、入力 %2、%3：</translation>
    </message>
    <message>
        <source>First qubit: %1.</source>
        <translation>1 番目の量子ビット：%1。</translation>
    </message>
    <message>
        <source>Second qubit: %1.</source>
        <translation>2 番目の量子ビット：%1。</translation>
    </message>
    <message>
        <source>CX, controlled-NOT: the dot on the first qubit controls the X on the second. When the first qubit is 1, the second qubit&apos;s value flips and keeps its sign; otherwise both codes stay.</source>
        <translation>CX（制御 NOT ゲート）：1 番目の量子ビットの点が 2 番目の量子ビットの X を制御します。1 番目の量子ビットが 1 のとき、2 番目の量子ビットの値が符号を保ったまま反転し、それ以外ではどちらも変わりません。</translation>
    </message>
    <message>
        <source>H (Hadamard) on the %1: splits the world in two branches, one with value 0 and one with value 1, followed as separate worlds. The value-1 branch flips its sign when the qubit was 1: %2.</source>
        <translation>%1への H（アダマールゲート）：世界を値 0 の分岐と値 1 の分岐の 2 つに分け、それぞれを別の世界としてたどります。量子ビットが 1 だったとき、値 1 の分岐は符号が反転します：%2。</translation>
    </message>
    <message>
        <source>End state %1: sum %2, amplitude %3, probability %4
The line holds the signs of the %5 end branches that end in %1, one per world, in groups of four worlds. Their sum ÷ %6 is the amplitude of %1 after one search iteration; its square is the probability of measuring %1.</source>
        <translation>終状態 %1：和 %2、振幅 %3、確率 %4
この行には %1 で終わる %5 個の終端分岐の符号が、世界ごとに 1 つずつ、4 つの世界の組に分けて並んでいます。その和 ÷ %6 が探索 1 回の後の %1 の振幅で、その 2 乗が %1 を測定する確率です。</translation>
    </message>
    <message>
        <source>%1 of the %2 paths at the end make this amplitude: their signs sum to %3, and each path weighs %4.</source>
        <translation>この振幅をつくるのは、終わりの経路 %2 本のうちの %1 本です。その符号の和は %3、経路 1 本の重みは %4 です。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>CZ, controlled-Z: the dot on the first qubit, Z on the second. When both qubits are 1, the second qubit&apos;s sign flips (+1 ↔ −1); otherwise both codes stay.</source>
        <translation>CZ（制御 Z ゲート）：点が 1 番目の量子ビット、Z が 2 番目の量子ビットにあります。両方の量子ビットが 1 のとき 2 番目の量子ビットの符号が反転し（+1 ↔ −1）、それ以外ではどちらも変わりません。</translation>
    </message>
    <message>
        <source>X (NOT) on the %1: swaps the value and keeps the sign (+0 ↔ +1, −0 ↔ −1).</source>
        <translation>%1への X（NOT）：符号を保ったまま値を入れ替えます（+0 ↔ +1、−0 ↔ −1）。</translation>
    </message>
    <message>
        <source>After this gate, at the end: %1 end branches, each weighing %2.</source>
        <translation>このゲートの後（終わり）：終端の分岐は %1 本、それぞれの重みは %2。</translation>
    </message>
    <message>
        <source>After this gate, stage %1: %2 paths, each weighing %3.</source>
        <translation>このゲートの後（段階 %1）：経路は %2 本、それぞれの重みは %3。</translation>
    </message>
    <message>
        <source>|%1⟩ %2: 1 path, sign %3</source>
        <translation>|%1⟩ %2：経路 1 本、符号 %3</translation>
    </message>
    <message>
        <source>|%1⟩ %2: %3 paths, sum %4</source>
        <translation>|%1⟩ %2：経路 %3 本、符号の和 %4</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Reading Velmora</source>
        <translation>Velmora の読み方</translation>
    </message>
    <message>
        <source>Velmora runs one iteration of Grover&apos;s search for a marked basis state on two qubits. It keeps no amplitudes: every branch of every Hadamard gate is followed as a separate &lt;b&gt;world&lt;/b&gt;, and each world records, at every stage of the circuit, the value (0 or 1) and the sign (+ or −) of both qubits.</source>
        <translation>Velmora は、2 量子ビットで印を付けた計算基底の状態を探すグローバーの探索を 1 回だけ実行します。振幅は保持しません。すべてのアダマールゲートのすべての分岐を別々の&lt;b&gt;世界&lt;/b&gt;としてたどり、各世界は回路の各段階で、2 つの量子ビットの値（0 または 1）と符号（+ または −）を記録します。</translation>
    </message>
    <message>
        <source>Every world ends in all four basis states, one end branch each. Adding up, for one end state, the signs of the end branches that end in it gives 8 times that state&apos;s amplitude for CZ, and 16 times for CX.</source>
        <translation>どの世界も、4 つの計算基底の状態すべてに 1 つずつ終端の分岐を持ちます。ある終状態について、そこで終わる終端分岐の符号を足し合わせると、その状態の振幅の 8 倍（CZ の場合）、16 倍（CX の場合）になります。</translation>
    </message>
    <message>
        <source>A world</source>
        <translation>世界</translation>
    </message>
    <message>
        <source>Each panel of the large picture is one world: two wires, the first qubit above and the second below, the gates in grey boxes, and the qubits&apos; values as arrows at every stage, read from left to right. The picture shows four worlds at a time, one under the other.</source>
        <translation>大きな図の各パネルが 1 つの世界です。2 本の線のうち上が 1 番目の量子ビット、下が 2 番目の量子ビットで、ゲートは灰色の箱、量子ビットの値は各段階の矢印で表され、左から右へ読みます。図には一度に 4 つの世界が上下に並びます。</translation>
    </message>
    <message>
        <source>A CZ world panel: world 1 of the run with marked state 00</source>
        <translation>CZ の世界パネル：印を付けた状態 00 での実行の世界 1</translation>
    </message>
    <message>
        <source>Reading an arrow</source>
        <translation>矢印の読み方</translation>
    </message>
    <message>
        <source>An &lt;b&gt;up&lt;/b&gt; arrow is the value 0, a &lt;b&gt;down&lt;/b&gt; arrow the value 1. A plain black arrow has a plus sign; a &lt;b&gt;bold blue&lt;/b&gt; arrow carries a minus sign. From the left: 0 plus, 0 minus, 1 plus, 1 minus.</source>
        <translation>&lt;b&gt;上向き&lt;/b&gt;の矢印は値 0、&lt;b&gt;下向き&lt;/b&gt;の矢印は値 1 です。細い黒の矢印はプラスの符号、&lt;b&gt;太い青&lt;/b&gt;の矢印はマイナスの符号を持ちます。左から順に、0 でプラス、0 でマイナス、1 でプラス、1 でマイナスです。</translation>
    </message>
    <message>
        <source>The sign of a world at a stage is the product of its two qubits&apos; signs: one bold arrow makes the world negative, two make it positive again.</source>
        <translation>ある段階での世界の符号は、2 つの量子ビットの符号の積です。太い矢印が 1 本なら世界は負、2 本なら再び正になります。</translation>
    </message>
    <message>
        <source>Four arrows: up plain, up bold blue, down plain, down bold blue</source>
        <translation>4 本の矢印：上向きの細い黒、上向きの太い青、下向きの細い黒、下向きの太い青</translation>
    </message>
    <message>
        <source>The stages of a CZ panel</source>
        <translation>CZ パネルの段階</translation>
    </message>
    <message>
        <source>Gates H H | X X | CZ | X X | H H, nine stages of arrows:</source>
        <translation>ゲートは H H | X X | CZ | X X | H H で、矢印の段階は 9 つです。</translation>
    </message>
    <message>
        <source>the world&apos;s input, after the oracle made the marked state negative;</source>
        <translation>世界の入力。オラクルが印を付けた状態を負にした後。</translation>
    </message>
    <message>
        <source>after the first Hadamard on both qubits (this world&apos;s branch);</source>
        <translation>両方の量子ビットへの最初のアダマールゲートの後（この世界の分岐）。</translation>
    </message>
    <message>
        <source>after X (NOT) on both qubits;</source>
        <translation>両方の量子ビットへの X（NOT）の後。</translation>
    </message>
    <message>
        <source>after CZ: when both qubits are 1, the second qubit&apos;s sign flips;</source>
        <translation>CZ の後。両方の量子ビットが 1 のとき、2 番目の量子ビットの符号が反転します。</translation>
    </message>
    <message>
        <source>after X on both qubits again;</source>
        <translation>両方の量子ビットへの 2 回目の X の後。</translation>
    </message>
    <message>
        <source>the four branches of the last Hadamard, ending in 00, 01, 10 and 11.</source>
        <translation>最後のアダマールゲートの 4 つの分岐。それぞれ 00、01、10、11 で終わります。</translation>
    </message>
    <message>
        <source>A CZ run has 16 worlds: 4 input states times 4 branches of the first Hadamard. Below, world 4 of the same run.</source>
        <translation>CZ の実行には 16 の世界があります。入力状態 4 つ × 最初のアダマールゲートの分岐 4 つです。下は同じ実行の世界 4 です。</translation>
    </message>
    <message>
        <source>A CZ world panel: world 4</source>
        <translation>CZ の世界パネル：世界 4</translation>
    </message>
    <message>
        <source>The stages of a CX panel</source>
        <translation>CX パネルの段階</translation>
    </message>
    <message>
        <source>Gates H H | X X | H on the second qubit | CX | H on the second qubit | X X | H H, eleven stages: the input; after the first Hadamard; after X; after H on the second qubit; after CX (when the first qubit is 1, the second qubit&apos;s value flips); after the second H on the second qubit; after the second X; and the four end branches 00, 01, 10 and 11. The two extra Hadamards split every world twice more: a CX run has 64 worlds.</source>
        <translation>ゲートは H H | X X | 2 番目の量子ビットへの H | CX | 2 番目の量子ビットへの H | X X | H H で、段階は 11 あります。入力、最初のアダマールゲートの後、X の後、2 番目の量子ビットへの H の後、CX の後（1 番目の量子ビットが 1 のとき、2 番目の量子ビットの値が反転します）、2 番目の量子ビットへの 2 回目の H の後、2 回目の X の後、そして 4 つの終端分岐 00、01、10、11 です。追加の 2 つのアダマールゲートがどの世界もさらに 2 回分岐させるので、CX の実行には 64 の世界があります。</translation>
    </message>
    <message>
        <source>A CX world panel: world 1 of the run with marked state 00</source>
        <translation>CX の世界パネル：印を付けた状態 00 での実行の世界 1</translation>
    </message>
    <message>
        <source>The table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>The text at the top has one &lt;b&gt;line&lt;/b&gt; per end state: 00, 01, 10, 11. A line holds one sign (1 or −1) per world: the sign of that world&apos;s end branch that ends in the line&apos;s state. The signs come in &lt;b&gt;groups&lt;/b&gt; of four worlds, in the order of the views (for CZ, one group per input state; for CX, one per input state and first branch).</source>
        <translation>上部のテキストには、終状態 00、01、10、11 ごとに 1 &lt;b&gt;行&lt;/b&gt;があります。各行には世界ごとに符号（1 または −1）が 1 つ並びます。その世界の終端分岐のうち、その行の状態で終わるものの符号です。符号は表示の順に 4 つの世界ずつの&lt;b&gt;組&lt;/b&gt;に分かれています（CZ では入力状態ごとに 1 組、CX では入力状態と最初の分岐の組み合わせごとに 1 組）。</translation>
    </message>
    <message>
        <source>The last number of a line is the &lt;b&gt;sum&lt;/b&gt; of its signs. Divided by 8 for CZ, or by 16 for CX, it is the state&apos;s amplitude after the search iteration, and the amplitude squared is the probability of measuring that state. The marked state&apos;s line sums to −8 (−16 for CX): amplitude −1, probability 1. The other lines sum to 0.</source>
        <translation>行の最後の数はその行の符号の&lt;b&gt;和&lt;/b&gt;です。CZ では 8 で、CX では 16 で割ると、探索 1 回の後のその状態の振幅になり、振幅の 2 乗がその状態を測定する確率です。印を付けた状態の行の和は −8（CX では −16）で、振幅は −1、確率は 1 です。ほかの行の和は 0 です。</translation>
    </message>
    <message>
        <source>(The CZ table of marked state 00. Hover over a line of the table, or over an arrow or a gate, for what it shows.)</source>
        <translation>（印を付けた状態 00 の CZ の表です。表の行や、矢印、ゲートの上にポインターを置くと、それが何を表すかが表示されます。）</translation>
    </message>
    <message>
        <source>The marked state</source>
        <translation>印を付けた状態</translation>
    </message>
    <message>
        <source>The small picture beside the buttons shows the marked state as two arrows, one above the other: the upper arrow is the first qubit, the lower arrow the second. The bold blue arrow carries the oracle&apos;s minus sign.</source>
        <translation>ボタンの横の小さな図は、印を付けた状態を上下に並んだ 2 本の矢印で表します。上の矢印が 1 番目の量子ビット、下の矢印が 2 番目の量子ビットです。太い青の矢印がオラクルのマイナスの符号を持ちます。</translation>
    </message>
    <message>
        <source>The view</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>The picture below it shows which group of worlds is on view, with arrows read as in the panels (up 0, down 1; upper arrow the first qubit, lower arrow the second).</source>
        <translation>その下の図は、どの世界の組を表示しているかを示します。矢印はパネルと同じように読みます（上向きが 0、下向きが 1、上の矢印が 1 番目の量子ビット、下の矢印が 2 番目の量子ビット）。</translation>
    </message>
    <message>
        <source>For CZ, one pair of arrows: the input state of the four worlds on view. For CX, two pairs: on the left the input state, on the right the branch of the first Hadamard that the four worlds share.</source>
        <translation>CZ では矢印が 1 組で、表示中の 4 つの世界の入力状態を表します。CX では 2 組で、左が入力状態、右が 4 つの世界に共通する最初のアダマールゲートの分岐です。</translation>
    </message>
    <message>
        <source>The CZ view of input state 01</source>
        <translation>入力状態 01 の CZ の表示</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>操作の手順</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the circuit&lt;/b&gt; ({caption Command1}): the box beside it shows CZ or CX. Choosing the circuit also sets the marked state back to 00 with the minus sign on the first qubit.</source>
        <translation>&lt;b&gt;回路を選ぶ&lt;/b&gt;（{caption Command1}）：横の欄に CZ か CX が表示されます。回路を選ぶと、印を付けた状態も 00（マイナスは 1 番目の量子ビット）に戻ります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the marked state&lt;/b&gt; ({caption Command16}): eight choices, four basis states times the qubit that carries the minus sign. Each press moves the minus sign to the other qubit; every second press moves on to the next basis state.</source>
        <translation>&lt;b&gt;印を付けた状態を選ぶ&lt;/b&gt;（{caption Command16}）：計算基底の状態 4 つ × マイナスの符号を持つ量子ビットで、8 通りあります。押すたびにマイナスの符号がもう一方の量子ビットに移り、2 回押すごとに次の計算基底の状態に進みます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Execute&lt;/b&gt; ({caption Command2}): the table and the first four worlds appear.</source>
        <translation>&lt;b&gt;実行する&lt;/b&gt;（{caption Command2}）：表と最初の 4 つの世界が表示されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Step through the views&lt;/b&gt; ({caption Command15}): the next four worlds, 4 views for CZ and 16 for CX.</source>
        <translation>&lt;b&gt;表示を切り替える&lt;/b&gt;（{caption Command15}）：次の 4 つの世界を表示します。CZ では 4 通り、CX では 16 通りです。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>A right click on the window&apos;s background, or the Menu key or Shift+F10 on a button, opens a menu with this help, the About box and the choice of language (also &lt;tt&gt;velmora --language ja&lt;/tt&gt; or &lt;tt&gt;--language en&lt;/tt&gt;). On the table and the pictures, the same keys open their copy and save menus.</source>
        <translation>ウィンドウの背景を右クリックするか、ボタン上でメニューキーまたは Shift+F10 を押すと、このヘルプ、バージョン情報、言語の切り替えのメニューが開きます（&lt;tt&gt;velmora --language ja&lt;/tt&gt; または &lt;tt&gt;--language en&lt;/tt&gt; でも選べます）。表と図の上では、同じ操作でコピーと保存のメニューが開きます。</translation>
    </message>
    <message>
        <source>The keys of the world strip never run the circuit; before a run they do nothing, and a presenter&apos;s remote that sends Page Down and Page Up steps through the views as well.</source>
        <translation>世界の図のキーが回路を実行することはありません。実行前には何もしません。Page Down と Page Up を送るプレゼンター用リモコンでも表示を切り替えられます。</translation>
    </message>
    <message>
        <source>The window&apos;s menu also has the zoom steps, from 75 % to 300 %. &lt;tt&gt;velmora --zoom 150&lt;/tt&gt; opens the window at 150 %; on a screen too small for 100 % it opens at the largest step that fits. &lt;tt&gt;QT_SCALE_FACTOR=1.5&lt;/tt&gt; enlarges the window by a factor as well, on top of the zoom.</source>
        <translation>ウィンドウのメニューにも 75 % から 300 % までの拡大率があります。&lt;tt&gt;velmora --zoom 150&lt;/tt&gt; で 150 % で開きます。100 % では収まらない画面では、収まる最大の拡大率で開きます。&lt;tt&gt;QT_SCALE_FACTOR=1.5&lt;/tt&gt; でも、拡大率に加えてウィンドウを拡大できます。</translation>
    </message>
    <message>
        <source>The table keeps the spacing of the window&apos;s own text. In the CZ table the marked state&apos;s sum is written as a minus sign, two blanks and then the 8, and it means −8.</source>
        <translation>表はウィンドウ本来のテキストの間隔をそのまま保っています。CZ の表では印を付けた状態の和が、マイナス記号、空白 2 つ、8 の順に書かれますが、これは −8 を表します。</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>スクリーンリーダーで使うとき</translation>
    </message>
    <message>
        <source>Every command says what it did, once: a run says its sums and its first view, a view step the view now on display, the two choice buttons the circuit or the marked state now chosen, a copy that it is done. Tabbing onto a choice button says the current choice first.</source>
        <translation>どの操作も、したことを一度だけ読み上げます。実行は和と最初の表示を、表示の切り替えはいま表示している組を、二つの選択ボタンはいま選んでいる回路や印を付けた状態を、コピーはコピーしたことを伝えます。選択ボタンに Tab で移ると、まずいまの選択を読み上げます。</translation>
    </message>
    <message>
        <source>To hear the view again, press Shift+Tab from the button that shows the next view: the focus moves onto the picture of the view, which says it.</source>
        <translation>表示をもう一度聞くには、次の組を表示するボタンから Shift+Tab を押します。フォーカスが表示の図に移り、その内容を読み上げます。</translation>
    </message>
    <message>
        <source>Tab into the table to read it as a table. It is entered on its first line, and each line is a row that starts with its end state, then one sign per world, then the sum, the amplitude and the probability. Up and Down read a whole row and say its sum; Ctrl+Right and Ctrl+Left go from number to number, each read with its column, such as input state 01, world 5.</source>
        <translation>Tab で表に入ると、表として読めます。入るのは最初の行です。どの行も終状態で始まり、世界ごとの符号が 1 つずつ続き、最後に和、振幅、確率が並びます。上下の矢印キーでは行全体とその和を、Ctrl+右矢印と Ctrl+左矢印では数を 1 つずつ、「入力状態 01、世界 5」のように列の名前とともに読み上げます。</translation>
    </message>
    <message>
        <source>In this help, H goes to the next heading and Shift+H to the one before, and each says the heading it reached.</source>
        <translation>このヘルプでは、H で次の見出しへ、Shift+H で前の見出しへ移り、移った先の見出しを読み上げます。</translation>
    </message>
    <message>
        <source>Where two states cancel</source>
        <translation>2 つの状態が打ち消し合うところ</translation>
    </message>
    <message>
        <source>The worlds also give the amplitudes at every stage. At a stage, each distinct sequence of branches so far is a &lt;b&gt;path&lt;/b&gt;, and its sign is the product of both qubits&apos; signs there. A basis state&apos;s amplitude at that stage is the sum of its paths&apos; signs, each path weighing 1/√(the number of paths at the stage).</source>
        <translation>世界からは、各段階での振幅もわかります。ある段階までの分岐の並びのうち、異なるもの 1 つ 1 つが&lt;b&gt;経路&lt;/b&gt;で、その符号はその段階での 2 つの量子ビットの符号の積です。その段階での計算基底の状態の振幅は、その状態にある経路の符号の和に、経路 1 本の重み 1/√（その段階の経路の数）を掛けたものです。</translation>
    </message>
    <message>
        <source>In the CX run with marked state 00, stage 4, after the controlled NOT, has 32 paths, each weighing 1/√32. Below, the paths of each basis state at that stage: a plain black + for each plus sign, a bold blue − for each minus sign.</source>
        <translation>印を付けた状態 00 の CX の実行では、制御 NOT ゲートの後の段階 4 に経路が 32 本あり、それぞれの重みは 1/√32 です。下の図は、この段階での計算基底の状態ごとの経路です。プラスの符号を細い黒の +、マイナスの符号を太い青の − で表しています。</translation>
    </message>
    <message>
        <source>2 plus signs and 6 minus signs</source>
        <translation>プラスの符号 2 つとマイナスの符号 6 つ</translation>
    </message>
    <message>
        <source>4 plus signs and 4 minus signs</source>
        <translation>プラスの符号 4 つとマイナスの符号 4 つ</translation>
    </message>
    <message>
        <source>8 paths, sum −4: amplitude −1/√2</source>
        <translation>経路 8 本、符号の和 −4：振幅 −1/√2</translation>
    </message>
    <message>
        <source>8 paths, sum 0: amplitude 0</source>
        <translation>経路 8 本、符号の和 0：振幅 0</translation>
    </message>
    <message>
        <source>In |01⟩ and |11⟩ four plus signs meet four minus signs: the paths cancel, and these two states have amplitude 0 at this stage. |00⟩ and |10⟩ keep −1/√2 each, and the gates that follow gather it all in the marked state 00: amplitude −1 at the end.</source>
        <translation>|01⟩ と |11⟩ では 4 つのプラスの符号と 4 つのマイナスの符号が打ち消し合い、この段階でこの 2 つの状態の振幅は 0 になります。|00⟩ と |10⟩ はそれぞれ −1/√2 のまま残り、その後のゲートがそれをすべて印を付けた状態 00 に集めます。終わりの振幅は −1 です。</translation>
    </message>
    <message>
        <source>Hover over a gate of a panel for the four states&apos; paths and amplitudes at the stage after it.</source>
        <translation>パネルのゲートの上にポインターを置くと、その後の段階での 4 つの状態の経路と振幅が表示されます。</translation>
    </message>
    <message>
        <source>The marked state {marked 0}</source>
        <translation>印を付けた状態 {marked 0}</translation>
    </message>
    <message>
        <source>Tab onto the table, and Up and Down read it line by line. In browse mode, the screen reader&apos;s table commands read it as a table, with each line&apos;s sum, amplitude and probability.</source>
        <translation>Tab で表に移ると、上下の矢印キーで 1 行ずつ読み上げます。ブラウズモードでは、スクリーンリーダーの表の操作で表として読め、各行の和、振幅、確率も読めます。</translation>
    </message>
    <message>
        <source>The buttons below the window switch the language, copy or save the table and the picture of the worlds on view, and copy the link, which opens the page as it is now.</source>
        <translation>ウィンドウの下のボタンで、言語の切り替え、表と表示中の世界の図のコピーと保存、リンクのコピーができます。リンクを開くと、いまと同じ状態のページが表示されます。</translation>
    </message>
    <message>
        <source>(The CZ table of marked state 00. Hover over or tap a line of the table, an arrow or a gate, for what it shows.)</source>
        <translation>（印を付けた状態 00 の CZ の表です。表の行や、矢印、ゲートの上にポインターを置くかタップすると、それが何を表すかが表示されます。）</translation>
    </message>
    <message>
        <source>Hover over or tap a gate of a panel for the four states&apos; paths and amplitudes at the stage after it.</source>
        <translation>パネルのゲートの上にポインターを置くかタップすると、その後の段階での 4 つの状態の経路と振幅が表示されます。</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Open the help.</source>
        <translation>ヘルプを開きます。</translation>
    </message>
    <message>
        <source>Move between the buttons, and while a run is on display also to the table and the pictures.</source>
        <translation>ボタンの間を移動します。実行結果の表示中は表と図にも移動します。</translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation>フォーカスのあるボタンを押します。</translation>
    </message>
    <message>
        <source>Copy the table as text; in the table with a selection, copy the selection.</source>
        <translation>表をテキストとしてコピーします。表の中で選択しているときは、選択した部分をコピーします。</translation>
    </message>
    <message>
        <source>Copy the picture of the worlds on view.</source>
        <translation>表示中の世界の図をコピーします。</translation>
    </message>
    <message>
        <source>Save the picture of the worlds on view.</source>
        <translation>表示中の世界の図を保存します。</translation>
    </message>
    <message>
        <source>While a run is on display: print its handout, the table with its sums and every view&apos;s strip.</source>
        <translation>実行結果の表示中：配布資料（和を添えた表と、すべての表示の世界の図）を印刷します。</translation>
    </message>
    <message>
        <source>Open the menu of the focused table or picture; on a button, the window&apos;s menu.</source>
        <translation>フォーカスのある表や図のメニューを開きます。ボタンの上ではウィンドウのメニューを開きます。</translation>
    </message>
    <message>
        <source>Close the help, the About box or a menu.</source>
        <translation>ヘルプ、バージョン情報、メニューを閉じます。</translation>
    </message>
    <message>
        <source>Close the window.</source>
        <translation>ウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>Make the whole window larger, in steps up to 300 %.</source>
        <translation>ウィンドウ全体を段階的に 300 % まで拡大します。</translation>
    </message>
    <message>
        <source>Make the whole window smaller, in steps down to 75 %.</source>
        <translation>ウィンドウ全体を段階的に 75 % まで縮小します。</translation>
    </message>
    <message>
        <source>Show the window at 100 %.</source>
        <translation>ウィンドウを 100 % で表示します。</translation>
    </message>
    <message>
        <source>Presentation mode: the window fills the screen at the largest step that fits; F11 or Esc leaves it.</source>
        <translation>プレゼンテーションモード：収まる最大の拡大率でウィンドウを画面いっぱいに表示します。F11 か Esc で戻ります。</translation>
    </message>
    <message>
        <source>While a run is on display: the next view; Space does it on the world strip.</source>
        <translation>実行結果の表示中：次の表示に進みます。Space キーは世界の図にフォーカスがあるときに使えます。</translation>
    </message>
    <message>
        <source>While a run is on display: the view before.</source>
        <translation>実行結果の表示中：前の表示に戻ります。</translation>
    </message>
    <message>
        <source>While a run is on display: the first view.</source>
        <translation>実行結果の表示中：最初の表示に戻ります。</translation>
    </message>
    <message>
        <source>Presentation mode: the window fills the screen, as large as fits; F11 or Esc leaves it.</source>
        <translation>プレゼンテーションモード：ウィンドウを収まる最大の大きさで画面いっぱいに表示します。F11 か Esc で戻ります。</translation>
    </message>
    <message>
        <source>Close the help.</source>
        <translation>ヘルプを閉じます。</translation>
    </message>
</context>
<context>
    <name>MarkedStates</name>
    <message>
        <source>%1, minus on the first qubit</source>
        <translation>%1、1 番目の量子ビットにマイナス</translation>
    </message>
    <message>
        <source>%1, minus on the second qubit</source>
        <translation>%1、2 番目の量子ビットにマイナス</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Reading, copy and save</source>
        <translation>読む・コピー・保存</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>ヘルプ (F1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The link %1 names no state of Velmora; the start is shown.</source>
        <translation>リンク %1 は Velmora のどの状態も表していません。最初の状態を表示しています。</translation>
    </message>
    <message>
        <source>This page may not fill the screen here.</source>
        <translation>ここではこのページを画面いっぱいに表示できません。</translation>
    </message>
    <message>
        <source>The browser did not let the page copy the table; select it and copy.</source>
        <translation>ブラウザーが表のコピーを許可しませんでした。表を選択してコピーしてください。</translation>
    </message>
    <message>
        <source>The browser does not let the page copy a picture; %1 was downloaded instead.</source>
        <translation>このブラウザーでは図をコピーできません。代わりに %1 をダウンロードしました。</translation>
    </message>
    <message>
        <source>The picture could not be copied.</source>
        <translation>図をコピーできませんでした。</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>%1 was not saved: this page&apos;s frame does not allow downloads. Open the page in a tab of its own to save.</source>
        <translation>%1 は保存されませんでした：このページの枠ではダウンロードが許可されていません。保存するには、このページを別のタブで開いてください。</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message>
        <source>The link: %1</source>
        <translation>リンク：%1</translation>
    </message>
    <message>
        <source>%1 circuit</source>
        <translation>%1回路</translation>
    </message>
    <message>
        <source>View %1 of %2</source>
        <translation>表示 %1（全%2）</translation>
    </message>
    <message>
        <source>The %1 run&apos;s table, marked state %2: each end state&apos;s sign in every world, then its sum, amplitude and probability</source>
        <translation>%1 の実行の表、印を付けた状態 %2。終状態ごとに、各世界の符号と、和、振幅、確率</translation>
    </message>
    <message>
        <source>Input state %1</source>
        <translation>入力状態 %1</translation>
    </message>
    <message>
        <source>Input state %1, first Hadamard branch %2</source>
        <translation>入力状態 %1、最初のアダマールゲートの分岐 %2</translation>
    </message>
    <message>
        <source>World %1</source>
        <translation>世界 %1</translation>
    </message>
    <message>
        <source>End state %1, signs %2, sum %3</source>
        <translation>終状態 %1、符号 %2、和 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>ReadingTable</name>
    <message>
        <source>Sum</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>End state %1</source>
        <translation>終状態 %1</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>Japanese caption: %1</source>
        <translation>日本語のボタン名：%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>velmora::HandoutPrinting</name>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Save handout as PDF…</source>
        <translation>配布資料を PDF で保存…</translation>
    </message>
    <message>
        <source>Print the run: its table, sums and every view&apos;s strip</source>
        <translation>実行結果を印刷します：表、和、すべての表示の世界の図</translation>
    </message>
    <message>
        <source>Save the run&apos;s handout as a PDF file</source>
        <translation>実行結果の配布資料を PDF ファイルに保存します</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>PDF を作れませんでした</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>%1 was not saved: %2</source>
        <translation>%1 は保存されませんでした：%2</translation>
    </message>
    <message>
        <source>Save handout as PDF</source>
        <translation>配布資料を PDF で保存</translation>
    </message>
    <message>
        <source>Save worksheet as PDF…</source>
        <translation>ワークシートを PDF で保存…</translation>
    </message>
    <message>
        <source>Save a worksheet of the run, its answers left blank, with the handout as its key</source>
        <translation>実行結果のワークシートを、答えを空欄にし、配布資料を解答として付けて保存します</translation>
    </message>
    <message>
        <source>Save worksheet as PDF</source>
        <translation>ワークシートを PDF で保存</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Print handout</source>
        <translation>配布資料の印刷</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>印刷できませんでした</translation>
    </message>
    <message>
        <source>The handout could not be printed on %1.</source>
        <translation>配布資料を %1 で印刷できませんでした。</translation>
    </message>
    <message>
        <source>The print dialog could not be opened: %1</source>
        <translation>印刷の画面を開けませんでした：%1</translation>
    </message>
</context>
<context>
    <name>velmora::HelpDialog</name>
    <message>
        <source>Velmora Help</source>
        <translation>Velmora ヘルプ</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>Velmora について(&amp;A)</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmora について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Velmora %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Velmora %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Teaches one iteration of Grover&apos;s search on two qubits by following every Hadamard branch as a separate world and adding up the worlds&apos; signs.&lt;/p&gt;&lt;p&gt;Licensed under the Apache License, Version 2.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2 量子ビットのグローバーの探索 1 回を、アダマールゲートのすべての分岐を別々の世界としてたどり、世界の符号を足し合わせることで教えます。&lt;/p&gt;&lt;p&gt;Apache License, Version 2.0 のもとで使用を許諾しています。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingAids</name>
    <message>
        <source>Window menu</source>
        <translation>ウィンドウのメニュー</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>Velmora について(&amp;A)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>English</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>velmora::WindowZoom</name>
    <message>
        <source>The whole window larger or smaller: Ctrl++ and Ctrl+- step, Ctrl+0 is 100 %.</source>
        <translation>ウィンドウ全体を拡大・縮小します。Ctrl++ と Ctrl+- で段階的に、Ctrl+0 で 100 % になります。</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>拡大率(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Presentation mode</source>
        <translation>プレゼンテーションモード(&amp;P)</translation>
    </message>
    <message>
        <source>Started at %1 %: %2 % does not fit the %3 × %4 pixels free on this screen.</source>
        <translation>%1 % で開きました。%2 % ではこの画面の空き（%3 × %4 ピクセル）に収まりません。</translation>
    </message>
    <message>
        <source>At %1 % the window is larger than the %2 × %3 pixels free on this screen: part of it is off the screen. Ctrl+- makes it smaller.</source>
        <translation>%1 % ではウィンドウがこの画面の空き（%2 × %3 ピクセル）より大きく、一部が画面の外に出ます。Ctrl+- で小さくなります。</translation>
    </message>
    <message>
        <source>%1 % (larger than the screen)</source>
        <translation>%1 %（画面より大きい）</translation>
    </message>
</context>
</TS>
