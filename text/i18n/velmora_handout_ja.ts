<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: Apache-2.0 -->
<!-- The Japanese of the handout, the pictures' labels and the command lines' messages; its English texts are the sources. -->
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
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 circuit · marked %2</source>
        <translation>%1回路 · 印を付けた状態 %2</translation>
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
    <name>Terminal</name>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>その操作は許されていません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ディスクに空きがありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスクの使用量が上限を超えています</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクをたどる段数が多すぎます</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>パイプの読み出し側が閉じられています</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>ファイル記述子が正しくありません</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーが起きました</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>実行中のプログラムのファイルです</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスかリソースが使用中です</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルがすでにあります</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>そのようなデバイスやアドレスはありません</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>引数が正しくありません</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>別のデバイスをまたいでリンクすることはできません</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>メモリーを確保できません</translation>
    </message>
    <message>
        <source>system error %1 (%2)</source>
        <translation>システムのエラー %1（%2）</translation>
    </message>
    <message>
        <source>%1: standard input is open for reading only</source>
        <translation>標準入力は読み込み専用で開かれています（%1）</translation>
    </message>
    <message>
        <source>%1: descriptor %2 is open for reading only</source>
        <translation>ファイル記述子 %2 は読み込み専用で開かれています（%1）</translation>
    </message>
    <message>
        <source>%1, and the old content could not be put back</source>
        <translation>%1。元の内容も戻せませんでした</translation>
    </message>
    <message>
        <source>%1 to make files in the folder %2</source>
        <translation>フォルダー %2 にファイルを作れません（%1）</translation>
    </message>
    <message>
        <source>%1 to replace another user's file in the sticky folder %2</source>
        <translation>スティッキービットの付いたフォルダー %2 では、ほかのユーザーのファイルを置き換えられません（%1）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書き込めません</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません：%1</translation>
    </message>
    <message>
        <source>cannot write %1: the name is not valid UTF-8, and a file of another name is not written</source>
        <translation>%1 に書き込めません：名前が UTF-8 として正しくないため、別の名前のファイルを作ることはしません</translation>
    </message>
    <message>
        <source>no installed font has the handout's characters %1; install %2</source>
        <translation>配布資料の文字 %1 を描けるフォントがインストールされていません。%2 をインストールしてください</translation>
    </message>
    <message>
        <source>no installed font has the caption's characters %1; install %2</source>
        <translation>説明の行の文字 %1 を描けるフォントがインストールされていません。%2 をインストールしてください</translation>
    </message>
    <message>
        <source>cannot make the PDF handout</source>
        <translation>PDF の配布資料を作れません</translation>
    </message>
    <message>
        <source>cannot make the PNG image</source>
        <translation>PNG 画像を作れません</translation>
    </message>
    <message>
        <source>cannot make the PNG image of view %1</source>
        <translation>表示 %1 の PNG 画像を作れません</translation>
    </message>
    <message>
        <source>view %1 was written</source>
        <translation>表示 %1 は書き込みました</translation>
    </message>
    <message>
        <source>views %1 to %2 were written</source>
        <translation>表示 %1 から %2 までは書き込みました</translation>
    </message>
    <message>
        <source>view %1 was not</source>
        <comment>written</comment>
        <translation>表示 %1 は書き込んでいません</translation>
    </message>
    <message>
        <source>views %1 to %2 were not</source>
        <comment>written</comment>
        <translation>表示 %1 から %2 までは書き込んでいません</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>what was written; what was not</comment>
        <translation>%1が、%2</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set)</source>
        <translation>ウィンドウを開くディスプレイがありません（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>cannot open the window on the %1 platform: %2</source>
        <translation>%1 プラットフォームでウィンドウを開けません：%2</translation>
    </message>
    <message>
        <source>cannot open the window on display %1: %2</source>
        <translation>ディスプレイ %1 にウィンドウを開けません：%2</translation>
    </message>
    <message>
        <source>%1 '%2' is not a number from 0.5 to 12; ignored</source>
        <translation>%1 の値 '%2' は 0.5 から 12 までの数ではないので、無視します</translation>
    </message>
    <message>
        <source>%1 '%2' holds '%3', which is not a number from 0.5 to 12; ignored</source>
        <translation>%1 の値 '%2' の中の '%3' は 0.5 から 12 までの数ではないので、無視します</translation>
    </message>
    <message>
        <source>could not connect to display %1</source>
        <translation>ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>no installed font has the Japanese captions' characters; install %1</source>
        <translation>日本語のボタン名の文字を描けるフォントがインストールされていません。%1 をインストールしてください</translation>
    </message>
    <message>
        <source>the minimal platform draws no text</source>
        <translation>minimal プラットフォームでは文字が描かれません</translation>
    </message>
</context>
</TS>
