<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Actions</name>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>色の貼り付け(&amp;P)</source>
        <translation>&amp;Paste Colour</translation>
    </message>
    <message>
        <source>色のコピー(&amp;C)</source>
        <translation>&amp;Copy Colour</translation>
    </message>
    <message>
        <source>反転(&amp;I)</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>ルーラーモード(&amp;R)</source>
        <translation>&amp;Ruler Mode</translation>
    </message>
    <message>
        <source>カーソル位置からカラーコードを取得(&amp;S)</source>
        <translation>&amp;Sample Screen Colour</translation>
    </message>
    <message>
        <source>最小化(&amp;M)</source>
        <translation>&amp;Minimize</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ショートカットカスタマイズ(&amp;E)...</source>
        <translation>&amp;Edit Shortcuts...</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Option Window</translation>
    </message>
    <message>
        <source>小文字アルファベット(&amp;L)</source>
        <translation>&amp;Lower-Case Letters</translation>
    </message>
    <message>
        <source>常に手前に表示(&amp;A)</source>
        <translation>&amp;Always on Top</translation>
    </message>
    <message>
        <source>最小化時にタスクトレイへ格納(&amp;N)</source>
        <translation>Mi&amp;nimize to the Tray</translation>
    </message>
    <message>
        <source>ルーラーモードで起動(&amp;R)</source>
        <translation>Start in &amp;Ruler Mode</translation>
    </message>
    <message>
        <source>二重起動禁止(&amp;M)</source>
        <translation>Single Instance &amp;Mode</translation>
    </message>
    <message>
        <source>フルカラー(&amp;F)</source>
        <translation>&amp;Full Colour</translation>
    </message>
    <message>
        <source>&amp;Webセーフカラー</source>
        <translation>&amp;Web-Safe Colours</translation>
    </message>
    <message>
        <source>&amp;256色</source>
        <translation>&amp;256 Colours</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;readme.txt</source>
        <translation>&amp;readme.txt</translation>
    </message>
    <message>
        <source>&amp;online Help</source>
        <translation>&amp;online Help</translation>
    </message>
    <message>
        <source>ルーラー</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>カラーピッカーモード(&amp;P)</source>
        <translation>Colour &amp;Picker Mode</translation>
    </message>
    <message>
        <source>現在の色を表示(&amp;C)</source>
        <translation>Show the &amp;Current Colour</translation>
    </message>
    <message>
        <source>クリア(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>カーソル位置で計測</source>
        <translation>Measure at Pointer</translation>
    </message>
    <message>
        <source>カーソル位置でサイズ変更</source>
        <translation>Size to Pointer</translation>
    </message>
    <message>
        <source>ウインドウ上方向移動</source>
        <translation>Move Window Up</translation>
    </message>
    <message>
        <source>ウインドウ下方向移動</source>
        <translation>Move Window Down</translation>
    </message>
    <message>
        <source>ウインドウ左方向移動</source>
        <translation>Move Window Left</translation>
    </message>
    <message>
        <source>ウインドウ右方向移動</source>
        <translation>Move Window Right</translation>
    </message>
    <message>
        <source>ウインドウ幅アップ</source>
        <translation>Window Wider</translation>
    </message>
    <message>
        <source>ウインドウ幅ダウン</source>
        <translation>Window Narrower</translation>
    </message>
    <message>
        <source>ウインドウ高さアップ</source>
        <translation>Window Taller</translation>
    </message>
    <message>
        <source>ウインドウ高さダウン</source>
        <translation>Window Shorter</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Option Window</translation>
    </message>
    <message>
        <source>お気に入り(&amp;F)</source>
        <translation>&amp;Favourites</translation>
    </message>
    <message>
        <source>出力履歴(&amp;R)</source>
        <translation>&amp;Recent Colours</translation>
    </message>
    <message>
        <source>変更(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>クリップボードへ出力(&amp;C)</source>
        <translation>&amp;Copy to the Clipboard</translation>
    </message>
    <message>
        <source>決定(&amp;A)</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>下へ(&amp;N)</source>
        <translation>Move Dow&amp;n</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>%1 MiB より大きいファイルです</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>メモリーに収まりません</source>
        <translation>it does not fit in memory</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しています</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>一時ファイルの名前が既に使われています</source>
        <translation>the temporary file&apos;s name is taken</translation>
    </message>
    <message>
        <source>フォルダーがありません</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>メモリーが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>エラー %1 (%2)</source>
        <translation>error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>変換</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>無変換</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>カタカナ/ひらがな</source>
        <translation>Katakana/Hiragana</translation>
    </message>
    <message>
        <source>半角/全角</source>
        <translation>Hankaku/Zenkaku</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>既定の設定</source>
        <translation>the default settings</translation>
    </message>
    <message>
        <source>%1 に残した設定</source>
        <translation>the settings left in %1</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めませんでした: %2
%3で起動します。このファイルは上書きしません。</source>
        <translation>Could not read the settings file %1: %2
kolvi starts with %3. This file will not be overwritten.</translation>
    </message>
    <message>
        <source>フォルダー %1 を作成できません</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。この実行での変更は失われます。

</source>
        <translation>Could not save the settings. The changes of this run are lost.

</translation>
    </message>
    <message>
        <source>設定を次の場所に保存できませんでした:
%1

代わりに %2 に保存しました。次回からはそこから読み込みます。</source>
        <translation>Could not save the settings here:
%1

They were saved to %2 instead and will be read from there from now on.</translation>
    </message>
</context>
<context>
    <name>kolvi::ShortcutListModel</name>
    <message>
        <source>カテゴリ</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>メニュー名</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
</context>
<context>
    <name>kolvi::TForm1</name>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>readme.txt</source>
        <translation>readme_en.txt</translation>
    </message>
    <message>
        <source>manual.html</source>
        <translation>manual_en.html</translation>
    </message>
    <message>
        <source>D-Bus のセッションバスがありません。</source>
        <translation>there is no D-Bus session bus.</translation>
    </message>
    <message>
        <source>デスクトップポータル (xdg-desktop-portal) が応答しません。</source>
        <translation>no desktop portal (xdg-desktop-portal) answers.</translation>
    </message>
    <message>
        <source>デスクトップポータルが色の取得 (PickColor) に対応していません。</source>
        <translation>the desktop portal does not offer picking a colour (PickColor).</translation>
    </message>
    <message>
        <source>このセッション (Wayland) では画面の色を読めません。画面の色はデスクトップポータルから受け取りますが、%1
色は変わりません。</source>
        <translation>The screen&apos;s colours cannot be read in this session (Wayland). kolvi receives them from the desktop portal, but %1
The colour stays as it is.</translation>
    </message>
</context>
<context>
    <name>kolvi::TForm2</name>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>カラーリスト(&amp;L)</source>
        <translation>Colour &amp;Lists</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>fail</translation>
    </message>
    <message>
        <source>コントラスト %1:1
通常の文字: AA %2 / AAA %3
大きな文字: AA %4 / AAA %5</source>
        <translation>Contrast %1:1
Normal text: AA %2 / AAA %3
Large text: AA %4 / AAA %5</translation>
    </message>
    <message>
        <source>Option - [お気に入り]</source>
        <translation>Option - [Favourites]</translation>
    </message>
    <message>
        <source>Option - [出力履歴]</source>
        <translation>Option - [Recent Colours]</translation>
    </message>
    <message>
        <source>
この場所にはファイルを保存できません。一覧の変更は画面上にだけ残ります。</source>
        <translation>
No file can be saved at this place. The changes to the list stay on the screen only.</translation>
    </message>
    <message>
        <source>
次の変更のときと終了するときに、もう一度保存します。</source>
        <translation>
kolvi tries again at the next change and when it ends.</translation>
    </message>
    <message>
        <source>
この実行でのお気に入りの変更は失われます。</source>
        <translation>
The changes to the favourites in this run are lost.</translation>
    </message>
    <message>
        <source>お気に入りを %1 に保存できませんでした: %2</source>
        <translation>Could not save the favourites to %1: %2</translation>
    </message>
    <message>
        <source>%1 を読み込めませんでした: %2
この一覧は表示するだけで、変更も保存もしません。</source>
        <translation>Could not read %1: %2
This list is only shown; it is neither changed nor saved.</translation>
    </message>
</context>
<context>
    <name>kolvi::TForm3</name>
    <message>
        <source>設定(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
</context>
<context>
    <name>kolvi::TForm4</name>
    <message>
        <source>ショートカットカスタマイズ</source>
        <translation>Edit Shortcuts</translation>
    </message>
    <message>
        <source>カラーピッカー</source>
        <translation>Colour Picker</translation>
    </message>
    <message>
        <source>ルーラー</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Apply</translation>
    </message>
</context>
<context>
    <name>kolvi::TKNFindDialog</name>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>検索する文字列(&amp;N):</source>
        <translation>Fi&amp;nd what:</translation>
    </message>
    <message>
        <source>次を検索(&amp;F)</source>
        <translation>&amp;Find Next</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kolvi::TOpenDialogEx</name>
    <message>
        <source>文字コード(&amp;C):</source>
        <translation>&amp;Character set:</translation>
    </message>
    <message>
        <source>改行コード(&amp;L):</source>
        <translation>&amp;Line breaks:</translation>
    </message>
    <message>
        <source>読み取り専用(&amp;R)</source>
        <translation>&amp;Read-only</translation>
    </message>
</context>
</TS>
