<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Form1</name>
    <message>
        <source>CZ回路 か CX回路 を選択</source>
        <translation>Select CZ or CX circuit</translation>
    </message>
    <message>
        <source>マイナスにするビットを選択</source>
        <translation>Select bit to negate</translation>
    </message>
    <message>
        <source>表示する回路を選択</source>
        <translation>Select circuit to show</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Execute</translation>
    </message>
</context>
</TS>
