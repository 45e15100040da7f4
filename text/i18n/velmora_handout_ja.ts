<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: Apache-2.0 -->
<!-- The handout's Japanese; its English texts are the sources. -->
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Handout</name>
    <message>
        <source>End state</source>
        <translation>終状態</translation>
    </message>
    <message>
        <source>Worlds %1–%2</source>
        <translation>世界 %1–%2</translation>
    </message>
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
        <source>Each panel of a strip is one world: the upper wire is the first qubit, the lower wire the second. At every stage an arrow shows a qubit's value.</source>
        <translation>世界の図の各パネルが 1 つの世界です。上の線が 1 番目の量子ビット、下の線が 2 番目の量子ビットです。各段階の矢印が量子ビットの値を示します。</translation>
    </message>
    <message>
        <source>Up arrow: the qubit's value is 0.</source>
        <translation>上向きの矢印：量子ビットの値は 0。</translation>
    </message>
    <message>
        <source>Down arrow: the qubit's value is 1.</source>
        <translation>下向きの矢印：量子ビットの値は 1。</translation>
    </message>
    <message>
        <source>Bold blue arrow: the qubit carries the minus sign of its branch.</source>
        <translation>太い青の矢印：その量子ビットが分岐のマイナス符号を持つ。</translation>
    </message>
    <message>
        <source>One iteration of Grover's search on two qubits, without amplitudes: every branch of every Hadamard gate is followed as a separate world.</source>
        <translation>2 量子ビットのグローバー探索の 1 回の反復を、振幅を使わずに示します。すべてのアダマールゲートのすべての分岐を、別々の世界として追います。</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>回路</translation>
    </message>
    <message>
        <source>H on both qubits; the oracle: a minus sign on the marked state; then the diffusion: H on both, X on both, controlled-Z, X on both, H on both.</source>
        <translation>両方の量子ビットにH。オラクル：印を付けた状態にマイナス符号。続いて拡散：両方にH、両方にX、制御Z、両方にX、両方にH。</translation>
    </message>
    <message>
        <source>H on both qubits; the oracle: a minus sign on the marked state; then the diffusion: H on both, X on both, H on the second, controlled-NOT, H on the second, X on both, H on both.</source>
        <translation>両方の量子ビットにH。オラクル：印を付けた状態にマイナス符号。続いて拡散：両方にH、両方にX、2 番目の量子ビットにH、制御NOT、2 番目の量子ビットにH、両方にX、両方にH。</translation>
    </message>
    <message>
        <source>%1 worlds, shown four at a time in %2 views.</source>
        <translation>%1 個の世界を、4 つずつ %2 画面に分けて示します。</translation>
    </message>
    <message>
        <source>Marked state</source>
        <translation>印を付けた状態</translation>
    </message>
    <message>
        <source>The oracle makes the basis state %1 negative. The arrows show its bits, the first qubit's above; the blue, doubled arrow is the qubit that carries the minus sign.</source>
        <translation>オラクルは計算基底の状態 %1 を負にします。矢印はそのビットを示し、上が 1 番目の量子ビットです。青い二重の矢印が、マイナス符号を持つ量子ビットです。</translation>
    </message>
    <message>
        <source>Sign table</source>
        <translation>符号の表</translation>
    </message>
    <message>
        <source>The sign of every world's end branch, as the window's table gives them: a row for each end state, a column for each group of four worlds.</source>
        <translation>各世界の終端の分岐の符号です（ウィンドウの表と同じ）。行が終状態、列が 4 つの世界のまとまりです。</translation>
    </message>
    <message>
        <source>Sums, amplitudes and probabilities</source>
        <translation>和・振幅・確率</translation>
    </message>
    <message>
        <source>The amplitude of an end state is the sum of its signs times the weight of one end branch, 1/%1; its probability is the amplitude squared.</source>
        <translation>終状態の振幅は、符号の和に終端の分岐 1 つの重み 1/%1 を掛けたものです。確率は振幅の 2 乗です。</translation>
    </message>
    <message>
        <source>How to read the strips</source>
        <translation>世界の図の読み方</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>the oracle</source>
        <translation>オラクル</translation>
    </message>
    <message>
        <source>H on both</source>
        <translation>両方にH</translation>
    </message>
    <message>
        <source>X on both</source>
        <translation>両方にX</translation>
    </message>
    <message>
        <source>controlled-Z</source>
        <translation>制御Z</translation>
    </message>
    <message>
        <source>H on the second</source>
        <translation>2 番目の量子ビットにH</translation>
    </message>
    <message>
        <source>controlled-NOT</source>
        <translation>制御NOT</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>段階</translation>
    </message>
    <message>
        <source>Gate before</source>
        <translation>直前のゲート</translation>
    </message>
    <message>
        <source>end</source>
        <translation>終わり</translation>
    </message>
    <message>
        <source>Amplitudes stage by stage</source>
        <translation>段階ごとの振幅</translation>
    </message>
    <message>
        <source>Every path weighs 1/√(the number of paths at its stage).</source>
        <translation>経路の重みはどれも 1/√(その段階の経路の数) です。</translation>
    </message>
    <message>
        <source>After each gate, every path so far weighs 1/√(the number of paths): an amplitude is the sum of its paths' signs times that weight. %1 marks a stage where the amplitude of %2 grows.</source>
        <translation>各ゲートの後、それまでの経路はどれも 1/√(経路の数) の重みを持ちます。振幅は、その状態の経路の符号の和にこの重みを掛けたものです。%1 は %2 の振幅が大きくなる段階の印です。</translation>
    </message>
    <message>
        <source>Worksheet: fill in every box and draw the end arrows left out. Answers from page %1.</source>
        <translation>ワークシート：すべての枠を埋め、省いてある終端の矢印を世界の図に描き入れてください。解答は %1 ページから。</translation>
    </message>
    <message>
        <source>View %1 of %2 · input state %3 · %4</source>
        <translation>表示 %1／%2 · 入力状態 %3 · %4</translation>
    </message>
    <message>
        <source>Draw the end arrows of world %1: its four branches after the final Hadamard pair, left out above.</source>
        <translation>世界 %1 の終端の矢印（最後の両方への H の後の 4 つの分岐。上の世界の図では省いてあります）を描き入れてください。</translation>
    </message>
</context>
<context>
    <name>PictureLabel</name>
    <message>
        <source>worlds %1–%2 of %3</source>
        <translation>世界 %1–%2（全%3）</translation>
    </message>
    <message>
        <source>the first qubit</source>
        <translation>1 番目の量子ビット</translation>
    </message>
    <message>
        <source>the second qubit</source>
        <translation>2 番目の量子ビット</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 circuit · marked %2, minus on %3</source>
        <translation>%1回路 · 印を付けた状態 %2、マイナスは %3</translation>
    </message>
</context>
</TS>
