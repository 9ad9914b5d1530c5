<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CardGrid</name>
    <message>
        <source>ﾍﾟｰｼﾞ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ﾅｲﾄ</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>ｸｨｰﾝ</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>ｷﾝｸﾞ</source>
        <translation>King</translation>
    </message>
    <message>
        <source>大アルカナ</source>
        <translation>Major Arcana</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>Swords</translation>
    </message>
    <message>
        <source>棒</source>
        <translation>Wands</translation>
    </message>
    <message>
        <source>聖杯</source>
        <translation>Cups</translation>
    </message>
    <message>
        <source>金貨</source>
        <translation>Pentacles</translation>
    </message>
    <message>
        <source>カード裏側</source>
        <translation>Card back</translation>
    </message>
</context>
<context>
    <name>CardMeaningFiles</name>
    <message>
        <source>カード意味データ [ CARD</source>
        <translation>Card meaning data [ CARD</translation>
    </message>
    <message>
        <source>.DAT ] のバージョンが違います。</source>
        <translation>.DAT ] is of a different version.</translation>
    </message>
    <message>
        <source>ルーンカード意味データ [ RUNE</source>
        <translation>Rune meaning data [ RUNE</translation>
    </message>
</context>
<context>
    <name>CardOfDay</name>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
</context>
<context>
    <name>ChosenPaths</name>
    <message>
        <source>「%1」は通常のファイルではないため、使えません。</source>
        <translation>“%1” is not a regular file and cannot be used.</translation>
    </message>
    <message>
        <source>「%1」は通常のフォルダーではないため、使えません。</source>
        <translation>“%1” is not a regular folder and cannot be used.</translation>
    </message>
    <message>
        <source>ファイルが選ばれていません。</source>
        <translation>No file has been chosen.</translation>
    </message>
    <message>
        <source>フォルダー「%1」が見つかりません。</source>
        <translation>The folder “%1” cannot be found.</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation>The file “%1” cannot be found.</translation>
    </message>
</context>
<context>
    <name>ClickGuidance</name>
    <message>
        <source>カードをクリックして、一枚ずつ開いてください。</source>
        <translation>Click the cards to turn them over one at a time.</translation>
    </message>
    <message>
        <source>象徴札にするカードを一枚クリックしてください。</source>
        <translation>Click the card you want as the significator.</translation>
    </message>
    <message>
        <source>カードを一枚クリックしてください。そこから等間隔に引きます。</source>
        <translation>Click a card. Cards are drawn from there at even intervals.</translation>
    </message>
    <message>
        <source>引くカードを%1枚クリックして選んでください。
選び終えたら「次へ」を押してください。</source>
        <translation>Click %1 cards to choose the cards to draw.
When you have chosen them, press “Next”.</translation>
    </message>
    <message>
        <source>カットする位置のカードをクリックしてください。
よければ「次へ」を押してください。</source>
        <translation>Click the card where you want to cut.
When you are ready, press “Next”.</translation>
    </message>
    <message>
        <source>カットする位置のカードをクリックしてください。</source>
        <translation>Click the card where you want to cut.</translation>
    </message>
    <message>
        <source>もう一か所、カットする位置のカードをクリックしてください。</source>
        <translation>Click the card for one more cut.</translation>
    </message>
    <message>
        <source>山の下の「天地」を押すと、山の天地が入れ替わります。
よければ「次へ」を押してください。</source>
        <translation>Press “Top/Bottom” below the pile to turn the pile upside down.
When you are ready, press “Next”.</translation>
    </message>
    <message>
        <source>山をドラッグして別の山に重ねると、順番が入れ替わります。
よければ「次へ」を押してください。</source>
        <translation>Drag a pile onto another pile to swap their order.
When you are ready, press “Next”.</translation>
    </message>
    <message>
        <source>「天地」で山の天地を、ドラッグで山の順番を入れ替えられます。
よければ「次へ」を押してください。</source>
        <translation>Use “Top/Bottom” to turn a pile upside down, and drag piles to change their order.
When you are ready, press “Next”.</translation>
    </message>
    <message>
        <source>「反転」を押すと、カードの順番が逆になります。
よければ「次へ」を押してください。</source>
        <translation>Press “Reverse” to reverse the order of the cards.
When you are ready, press “Next”.</translation>
    </message>
    <message>
        <source>「選択」を押すと、カードが乱数で選ばれます。
よければ「次へ」を押してください。</source>
        <translation>Press “Select” to have the cards chosen at random.
When you are ready, press “Next”.</translation>
    </message>
</context>
<context>
    <name>DeckConverter</name>
    <message>
        <source>%1: カード %2 は %3 を使います</source>
        <translation>%1: card %2 uses %3</translation>
    </message>
    <message>
        <source>%1: 名前がカード番号 (1-79) ではありません</source>
        <translation>%1: the name is not a card number (1-79)</translation>
    </message>
    <message>
        <source>対応表を読めません: %1</source>
        <translation>cannot read the map file: %1</translation>
    </message>
    <message>
        <source>対応表 %1 行目</source>
        <translation>map file line %1</translation>
    </message>
    <message>
        <source>%1: 「番号 ファイル名」の形ではありません</source>
        <translation>%1: not in the form “number file-name”</translation>
    </message>
    <message>
        <source>画像セットは 1 から 5 で指定して下さい: %1</source>
        <translation>give the image set as 1 to 5: %1</translation>
    </message>
    <message>
        <source>元画像のフォルダがありません: %1</source>
        <translation>the source picture folder does not exist: %1</translation>
    </message>
    <message>
        <source>%1: 画像として読めません (%2)</source>
        <translation>%1: cannot be read as a picture (%2)</translation>
    </message>
</context>
<context>
    <name>DeckInstall</name>
    <message>
        <source>「%1」はファイルが多すぎます（%2 個まで）。</source>
        <translation>“%1” holds too many files (at most %2).</translation>
    </message>
    <message>
        <source>「%1」は展開すると大きすぎます（%2 まで）。</source>
        <translation>“%1” is too large when unpacked (at most %2).</translation>
    </message>
    <message>
        <source>「%1」は壊れていて読めません。</source>
        <translation>“%1” is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>「%1」は展開先の外を指しているため、このデッキは取り込めません。</source>
        <translation>“%1” points outside the folder it unpacks into, so this deck cannot be added.</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクのため、このデッキは取り込めません。</source>
        <translation>“%1” is a symbolic link, so this deck cannot be added.</translation>
    </message>
    <message>
        <source>「%1」にはデッキの deck.toml がありません。デッキの zip ファイルを選んでください。</source>
        <translation>“%1” has no deck.toml. Please choose a deck&apos;s zip file.</translation>
    </message>
    <message>
        <source>「%1」は zip ファイルとして読めません。</source>
        <translation>“%1” cannot be read as a zip file.</translation>
    </message>
    <message>
        <source>「%1」を展開できません。</source>
        <translation>“%1” cannot be unpacked.</translation>
    </message>
    <message>
        <source>「%1」を読めません（壊れているか暗号化されています）。</source>
        <translation>“%1” cannot be read (it is damaged or encrypted).</translation>
    </message>
    <message>
        <source>「%1」は書かれている大きさを超えて展開されるため、このデッキは取り込めません。</source>
        <translation>“%1” unpacks to more than its stated size, so this deck cannot be added.</translation>
    </message>
    <message>
        <source>「%1」は壊れているか、書かれている大きさと中身が合わないため展開できません。</source>
        <translation>“%1” cannot be unpacked: it is damaged or its contents do not match its stated size.</translation>
    </message>
    <message>
        <source>「%1」を写せません。</source>
        <translation>“%1” cannot be copied.</translation>
    </message>
    <message>
        <source>「%1」を読めません。</source>
        <translation>“%1” cannot be read.</translation>
    </message>
    <message>
        <source>「%1」にはデッキの deck.toml がありません。デッキのフォルダーを選んでください。</source>
        <translation>“%1” has no deck.toml. Please choose a deck&apos;s folder.</translation>
    </message>
    <message>
        <source>「%1」はデッキとして読めません: %2</source>
        <translation>“%1” cannot be read as a deck: %2</translation>
    </message>
    <message>
        <source>デッキの ID「%1」はフォルダー名に使えないため、このデッキは取り込めません。</source>
        <translation>The deck ID “%1” cannot be used as a folder name, so this deck cannot be added.</translation>
    </message>
    <message>
        <source>ID「%1」のデッキは既に入っています。</source>
        <translation>A deck with the ID “%1” is already installed.</translation>
    </message>
    <message>
        <source>「%1」に置けませんでした。</source>
        <translation>The deck could not be placed in “%1”.</translation>
    </message>
    <message>
        <source>「%1」が見つかりません。</source>
        <translation>“%1” was not found.</translation>
    </message>
    <message>
        <source>「%1」はファイルでもフォルダーでもありません。</source>
        <translation>“%1” is neither a file nor a folder.</translation>
    </message>
    <message>
        <source>デッキのフォルダー「%1」を作れません。</source>
        <translation>The deck folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>Cannot write to “%1”: %2</translation>
    </message>
</context>
<context>
    <name>DeckOperations</name>
    <message>
        <source>カット位置選択</source>
        <translation>Choose where to cut</translation>
    </message>
    <message>
        <source>カードの順番を反転する</source>
        <translation>Reverse the order of the cards</translation>
    </message>
    <message>
        <source>カット位置の前後を交換</source>
        <translation>Swap the parts before and after the cut</translation>
    </message>
    <message>
        <source>カット位置の前後の順番を反転</source>
        <translation>Reverse the order on each side of the cut</translation>
    </message>
    <message>
        <source>&#x3000;反転 %1 ～ 1&#x3000;</source>
        <translation> Reverse %1–1 </translation>
    </message>
    <message>
        <source>&#x3000;反転 1 ～ %1&#x3000;</source>
        <translation> Reverse 1–%1 </translation>
    </message>
    <message>
        <source>カード選択</source>
        <translation>Choose cards</translation>
    </message>
    <message>
        <source>&#x3000;選択&#x3000;</source>
        <extracomment>The button that picks the cards at random.</extracomment>
        <translation> Select </translation>
    </message>
    <message>
        <source>等間隔でカードを引く</source>
        <translation>Draw cards at even intervals</translation>
    </message>
    <message>
        <source>任意の位置のカードを引く</source>
        <translation>Draw cards from any position</translation>
    </message>
    <message>
        <source>乱数でカードを引く</source>
        <translation>Draw cards at random</translation>
    </message>
    <message>
        <source>象徴札を選択</source>
        <translation>Choose the significator</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>シャッフルスタート</source>
        <translation>Start shuffling</translation>
    </message>
    <message>
        <source>シャッフルストップ</source>
        <translation>Stop shuffling</translation>
    </message>
    <message>
        <source>カード選択  %1<byte value="xd"/>
%2</source>
        <translation>Card  %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>カード選択  %1 ／ %2</source>
        <translation>Card  %1 / %2</translation>
    </message>
    <message>
        <source>カット位置  %1｜%2</source>
        <translation>Cut between  %1 | %2</translation>
    </message>
    <message>
        <source>選択数&#x3000;%1&#x3000;／&#x3000;%2&#x3000;&#x3000;番号  %3 ／ %4</source>
        <translation>Chosen %1 / %2   Card no. %3 / %4</translation>
    </message>
    <message>
        <source>%1 ～ %2</source>
        <extracomment>A range of card numbers in the deck.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>カードの天地を選択</source>
        <translation>Choose the cards&apos; top and bottom</translation>
    </message>
    <message>
        <source>２分割してパイルの天地を選択</source>
        <translation>Cut into two piles and choose their top and bottom</translation>
    </message>
    <message>
        <source>３分割してパイルの天地を選択</source>
        <translation>Cut into three piles and choose their top and bottom</translation>
    </message>
</context>
<context>
    <name>DeckSelection</name>
    <message>
        <source>選んであったデッキ「%1」が見つかりません。
デッキ%2 のカードで表示します。
デッキのフォルダーが戻れば、またそのデッキで表示します。</source>
        <translation>The chosen deck “%1” cannot be found.
The cards of deck %2 are shown instead.
When the deck&apos;s folder is back, that deck will be shown again.</translation>
    </message>
    <message>
        <source>選んだデッキを設定ファイル quillory.ini に書き込めませんでした。
次に起動したときは、前のデッキで表示します。</source>
        <translation>The chosen deck could not be written to the settings file quillory.ini.
The next time the program starts, the previous deck will be shown.</translation>
    </message>
    <message>
        <source>デッキ「%1」のカードを読込みました。
スプレッドを再読込みしてください。
</source>
        <translation>The cards of the deck “%1” have been loaded.
Please reload the spread.
</translation>
    </message>
</context>
<context>
    <name>DeckState</name>
    <message>
        <source>使用カード枚数  %1 / %2</source>
        <translation>Cards used  %1 / %2</translation>
    </message>
</context>
<context>
    <name>DeckWriter</name>
    <message>
        <source>「%1」を書き込めませんでした: %2</source>
        <translation>“%1” could not be written: %2</translation>
    </message>
    <message>
        <source>フォルダーを作れません</source>
        <translation>cannot create the folder</translation>
    </message>
    <message>
        <source>デッキの ID「%1」に使えるのは英数字と - _ . だけです。</source>
        <translation>A deck ID can only use letters, digits and - _ . (“%1”).</translation>
    </message>
    <message>
        <source>デッキの名前が空です。</source>
        <translation>The deck has no name.</translation>
    </message>
    <message>
        <source>言語名「%1」は使えません（ja、en など）。</source>
        <translation>“%1” is not a usable language code (use ja, en and so on).</translation>
    </message>
    <message>
        <source>絵の高さ %1 は正しくありません。</source>
        <translation>The picture height %1 is not valid.</translation>
    </message>
    <message>
        <source>標準の裏面</source>
        <translation>Standard back</translation>
    </message>
    <message>
        <source>「%1」は既にあります。別のフォルダーを選んでください。</source>
        <translation>“%1” already exists. Please choose another folder.</translation>
    </message>
    <message>
        <source>フォルダー「%1」を作れませんでした。</source>
        <translation>The folder “%1” could not be created.</translation>
    </message>
    <message>
        <source>「%1」に書き込めませんでした: %2</source>
        <translation>Could not write to “%1”: %2</translation>
    </message>
    <message>
        <source>「%1」を仕上げられませんでした。</source>
        <translation>“%1” could not be finished.</translation>
    </message>
</context>
<context>
    <name>ExitSequence</name>
    <message>
        <source>： </source>
        <extracomment>Between a file&apos;s name and what went wrong with it.</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <source>終了時に次のファイルを保存できませんでした。</source>
        <translation>The following files could not be saved on exit.</translation>
    </message>
</context>
<context>
    <name>HistoryImport</name>
    <message>
        <source>no reading record</source>
        <translation>no reading record</translation>
    </message>
</context>
<context>
    <name>ImageSetExport</name>
    <message>
        <source>画像セット %1 はありません（1～%2 から選んでください）。</source>
        <translation>There is no image set %1 (choose from 1 to %2).</translation>
    </message>
    <message>
        <source>データフォルダー「%1」がありません。</source>
        <translation>The data folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>「%1」に画像セット %2 のカードの絵がありません。</source>
        <translation>“%1” has no card pictures for image set %2.</translation>
    </message>
</context>
<context>
    <name>ImageSets</name>
    <message>
        <source>カード画像ファイルの存在を確認して下さい。</source>
        <translation>Please check that the card picture files exist.</translation>
    </message>
    <message>
        <source>ファイルが無い場合は&#x3000;PIXOMAT.EXE&#x3000;にてカード画像ファイルを生成して下さい。</source>
        <translation>If they are missing, create the card picture files with PIXOMAT.EXE.</translation>
    </message>
    <message>
        <source>%1（逆位置）</source>
        <translation>%1 (reversed)</translation>
    </message>
    <message>
        <source>ヘルプのインストールの項目を確認して下さい。</source>
        <translation>Please see the installation section of the help.</translation>
    </message>
    <message>
        <source>デッキが不完全です。</source>
        <translation>The deck is incomplete.</translation>
    </message>
    <message>
        <source>デッキ </source>
        <translation>The cards of deck </translation>
    </message>
    <message>
        <source> のカードを読込みました。</source>
        <translation> have been loaded.</translation>
    </message>
    <message>
        <source>スプレッドを再読込みしてください。</source>
        <translation>Please reload the spread.</translation>
    </message>
</context>
<context>
    <name>JournalExport</name>
    <message>
        <source>（逆位置）</source>
        <translation> (reversed)</translation>
    </message>
    <message>
        <source>（除外）</source>
        <translation> (left out)</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした。<byte value="xd"/>
[ %1 ] %2</source>
        <translation>Could not write the file.<byte value="xd"/>
[ %1 ] %2</translation>
    </message>
</context>
<context>
    <name>JournalPage</name>
    <message>
        <source>（読まない）</source>
        <translation> (not read)</translation>
    </message>
    <message>
        <source>ルーン</source>
        <translation>Runes</translation>
    </message>
    <message>
        <source>タロット</source>
        <translation>Tarot</translation>
    </message>
    <message>
        <source>質問</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>意味</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
    <message>
        <source>テーブルの絵</source>
        <translation>Picture of the table</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>タグ</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>その後</source>
        <translation>Later notes</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>占いの記録</source>
        <translation>Reading journal</translation>
    </message>
    <message>
        <source>占いはありません。</source>
        <translation>There are no readings.</translation>
    </message>
    <message>
        <source>ja</source>
        <extracomment>The language code of this translation (ISO 639-1), which the exported page declares.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message>
        <source>大アルカナ</source>
        <translation>Major Arcana</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>Swords</translation>
    </message>
    <message>
        <source>棒</source>
        <translation>Wands</translation>
    </message>
    <message>
        <source>聖杯</source>
        <translation>Cups</translation>
    </message>
    <message>
        <source>金貨</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>ジャーナルの統計を出せませんでした。<byte value="xd"/>
</source>
        <translation>The journal statistics could not be worked out.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>ジャーナルが開いていません。</source>
        <translation>The journal is not open.</translation>
    </message>
    <message>
        <source>ジャーナルを読めませんでした。<byte value="xd"/>
</source>
        <translation>The journal could not be read.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です。</source>
        <translation>Another program is using it.</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダに書き込めません。</source>
        <translation>The file or its folder cannot be written to.</translation>
    </message>
    <message>
        <source>ファイルが壊れています。</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>ジャーナルのファイルではありません。</source>
        <translation>It is not a journal file.</translation>
    </message>
    <message>
        <source>%1 の今日の一枚はもう記録されています。</source>
        <translation>The Card of the Day for %1 has already been recorded.</translation>
    </message>
    <message>
        <source>ジャーナルを開けませんでした。</source>
        <translation>The journal could not be opened.</translation>
    </message>
    <message>
        <source>フォルダがありません。</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>ジャーナルを読み取り専用で開きました。見ることはできますが、変更は保存されません。</source>
        <translation>The journal was opened read-only. You can look through it, but changes will not be saved.</translation>
    </message>
    <message>
        <source>新しい版の Quillory で作られたジャーナルです（版 %1、この版は %2 まで）。</source>
        <translation>This journal was made by a newer Quillory (format %1; this version reads up to %2).</translation>
    </message>
    <message>
        <source>ジャーナルに書き込めませんでした。</source>
        <translation>Could not write to the journal.</translation>
    </message>
    <message>
        <source>読み取り専用で開いているため、変更は保存されません。</source>
        <translation>The journal is open read-only, so changes are not saved.</translation>
    </message>
    <message>
        <source>ジャーナルを読めませんでした。</source>
        <translation>The journal could not be read.</translation>
    </message>
    <message>
        <source>記録 %1 はありません。</source>
        <translation>There is no reading %1.</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>（履歴から）</source>
        <translation>(from history)</translation>
    </message>
    <message>
        <source>（実物のカード）</source>
        <translation>(physical cards)</translation>
    </message>
</context>
<context>
    <name>LogFiles</name>
    <message>
        <source>ログデータ [ LOG</source>
        <translation>Log data [ LOG</translation>
    </message>
    <message>
        <source>.DAT ] のバージョンが違います。</source>
        <translation>.DAT ] is of a different version.</translation>
    </message>
    <message>
        <source>.DAT ] は読み取り専用のため保存できません。</source>
        <translation>.DAT ] is read-only and cannot be saved.</translation>
    </message>
    <message>
        <source>ログデータの保存を完了できませんでした。次の起動時に完了します。</source>
        <translation>Saving the log data could not be completed. It will be completed the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>MeaningPanel</name>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>意味</source>
        <extracomment>Caption over a card&apos;s meaning when it is read the same either way up.</extracomment>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>内部関数 </source>
        <translation>An error occurred in the internal routine </translation>
    </message>
    <message>
        <source> でエラーが発生しました。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>OpenDeck</name>
    <message>
        <source>%1 がありません</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 はデッキのフォルダの外を指しています</source>
        <translation>%1 points outside the deck&apos;s folder</translation>
    </message>
    <message>
        <source>%1 は普通のファイルではありません</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 は大きすぎます</source>
        <translation>%1 is too large</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1 を読めません</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>[deck] の表がありません</source>
        <translation>there is no [deck] table</translation>
    </message>
    <message>
        <source>[deck] に %1 がありません</source>
        <translation>[deck] has no %1</translation>
    </message>
    <message>
        <source>%1 は空でない文字列でなければなりません</source>
        <translation>%1 must be a non-empty string</translation>
    </message>
    <message>
        <source>デッキの id「%1」に使えるのは英数字と - _ . だけです（. で始まる id は使えません）</source>
        <translation>a deck id can only use letters, digits and - _ . and cannot start with . (“%1”)</translation>
    </message>
    <message>
        <source>schema_version %1 のデッキには対応していません（読めるのは 1.x です）</source>
        <translation>decks with schema_version %1 are not supported (1.x can be read)</translation>
    </message>
    <message>
        <source>デッキのフォルダ %1 がありません</source>
        <translation>the deck folder %1 does not exist</translation>
    </message>
</context>
<context>
    <name>PictureDescriptions</name>
    <message>
        <source>鈴の付いた道化の帽子と、光を放つ小さな太陽</source>
        <translation>a fool&apos;s cap with bells and a small shining sun</translation>
    </message>
    <message>
        <source>無限大の印の下に、両端に玉の付いた杖と机</source>
        <translation>a wand with a ball at each end and a table, under the infinity sign</translation>
    </message>
    <message>
        <source>黒と白の二本の柱のあいだに巻物、その下に三日月</source>
        <translation>a scroll between a black and a white pillar, with a crescent moon below</translation>
    </message>
    <message>
        <source>ハートに重ねた金星の印と、弧を描いて並ぶ五つの星</source>
        <translation>the sign of Venus over a heart, and five stars in an arc</translation>
    </message>
    <message>
        <source>石の玉座と、十字を戴いた宝珠</source>
        <translation>a stone throne and an orb topped with a cross</translation>
    </message>
    <message>
        <source>段の上に立つ三重の十字と、二本の鍵</source>
        <translation>a triple cross standing on steps, and two keys</translation>
    </message>
    <message>
        <source>光を放つ太陽の下に、並んだ二つのハート</source>
        <translation>two hearts side by side under a shining sun</translation>
    </message>
    <message>
        <source>星を飾った天蓋の戦車と、二つの車輪</source>
        <translation>a chariot with a starry canopy, and two wheels</translation>
    </message>
    <message>
        <source>無限大の印の下に、たてがみのあるライオンの顔</source>
        <translation>a maned lion&apos;s face under the infinity sign</translation>
    </message>
    <message>
        <source>星の灯るランタンと杖</source>
        <translation>a lantern lit by a star, and a staff</translation>
    </message>
    <message>
        <source>八本の輻のある車輪</source>
        <translation>a wheel with eight spokes</translation>
    </message>
    <message>
        <source>天秤を掛けた剣</source>
        <translation>a sword with scales hanging from it</translation>
    </message>
    <message>
        <source>後光を負い、片足で逆さに吊られた人</source>
        <translation>a figure with a halo, hanging upside down by one foot</translation>
    </message>
    <message>
        <source>大鎌と、五弁の花</source>
        <translation>a scythe and a five-petalled flower</translation>
    </message>
    <message>
        <source>二つの杯のあいだを流れる水と、小さな二つの星</source>
        <translation>water flowing between two cups, and two small stars</translation>
    </message>
    <message>
        <source>二本の角のある顔と、逆さの五芒星</source>
        <translation>a horned face and an inverted pentagram</translation>
    </message>
    <message>
        <source>稲妻に打たれて冠の飛ぶ塔と、落ちる火の粉</source>
        <translation>a tower struck by lightning, its crown flying off, with falling sparks</translation>
    </message>
    <message>
        <source>八つの光を放つ大きな星と、小さな星たち</source>
        <translation>a large eight-pointed star and small stars</translation>
    </message>
    <message>
        <source>三日月と二つの塔、その下の水</source>
        <translation>a crescent moon and two towers, with water below</translation>
    </message>
    <message>
        <source>長短の光を放つ太陽</source>
        <translation>a sun with long and short rays</translation>
    </message>
    <message>
        <source>旗の付いたラッパと、棺から起き上がる人</source>
        <translation>a trumpet with a banner, and a figure rising from a coffin</translation>
    </message>
    <message>
        <source>葉の輪に囲まれた星と、四隅の丸</source>
        <translation>a star inside a wreath of leaves, with circles in the four corners</translation>
    </message>
    <message>
        <source>羽根飾りの帽子</source>
        <translation>a feathered cap</translation>
    </message>
    <message>
        <source>馬の頭</source>
        <translation>a horse&apos;s head</translation>
    </message>
    <message>
        <source>真珠の小冠</source>
        <translation>a coronet of pearls</translation>
    </message>
    <message>
        <source>十字の付いた尖った王冠</source>
        <translation>a pointed crown with a cross</translation>
    </message>
    <message>
        <source>%1本の剣</source>
        <translation>%1 swords</translation>
    </message>
    <message>
        <source>%1本の棒</source>
        <translation>%1 wands</translation>
    </message>
    <message>
        <source>%1つの聖杯</source>
        <translation>%1 cups</translation>
    </message>
    <message>
        <source>%1枚の金貨</source>
        <translation>%1 coins</translation>
    </message>
    <message>
        <source>上に「%1」、下に「%2」と書かれた札。%3の紋章が描かれています。</source>
        <translation>A card with “%1” at the top and “%2” at the bottom, with an emblem: %3.</translation>
    </message>
    <message>
        <source>上に「%1」、下に「%2」と書かれた札。光の輪に囲まれた大きな%3が一つ描かれています。</source>
        <translation>A card with “%1” at the top and “%2” at the bottom, showing one large %3 inside a ring of light.</translation>
    </message>
    <message>
        <source>上に「%1」、下に「%2」と書かれた札。%3が並んでいます。</source>
        <translation>A card with “%1” at the top and “%2” at the bottom, showing %3 in rows.</translation>
    </message>
    <message>
        <source>上に「%1」、下に「%2」と書かれた札。%3と、その下に%4が描かれています。</source>
        <translation>A card with “%1” at the top and “%2” at the bottom, showing %3 with %4 below it.</translation>
    </message>
</context>
<context>
    <name>PictureWriter</name>
    <message>
        <source>フォルダを作れません: %1</source>
        <translation>cannot create the folder: %1</translation>
    </message>
</context>
<context>
    <name>Pixomat</name>
    <message>
        <source>使い方:
  pixomat generate OUTDIR
      五つのタロット画像セット、ルーン、背景 (BACK01-10)、BAR_U、BAR_D、WAKU、MENU_BK を OUTDIR に描き、
      タロット画像セットを SVG のデッキとして OUTDIR/DECKS/quillory-set-1 … 5 にも書き出します
  pixomat convert SRCFOLDER OUTDIR --set N [--map FILE]
      SRCFOLDER のカード画像 (1.png … 78.png、裏面 79.png、または対応表 FILE) を画像セット N (1-5) に変換します
  pixomat export-deck DATADIR OUTDIR --set N [--id ID] [--name NAME]
      データフォルダー DATADIR の画像セット N (1-5) を、オープン形式のデッキとして OUTDIR/ID に書き出します
      (カードの名前と絵の説明は DATADIR/DATA のカードの文章から。ID の既定は quillory-export-set-N)
  pixomat export-deck DECKFOLDER OUTDIR [--id ID] [--name NAME]
      deck.toml のあるデッキ DECKFOLDER を OUTDIR/ID に書き出し直します (ID と名前の既定は元のデッキのもの)
  pixomat splash FILE.png
      起動画面の画像 (600x444) を描きます
  pixomat icon OUTDIR
      プログラムのアイコンを 16、24、32、48、64、128、256 ピクセルで OUTDIR に描きます</source>
        <translation>usage:
  pixomat generate OUTDIR
      draws the five tarot image sets, the runes, the backgrounds (BACK01-10), BAR_U, BAR_D, WAKU and MENU_BK into OUTDIR,
      and also writes the tarot image sets as SVG decks to OUTDIR/DECKS/quillory-set-1 … 5
  pixomat convert SRCFOLDER OUTDIR --set N [--map FILE]
      converts the card pictures in SRCFOLDER (1.png … 78.png, the back 79.png, or the map FILE) into image set N (1-5)
  pixomat export-deck DATADIR OUTDIR --set N [--id ID] [--name NAME]
      writes image set N (1-5) of the data folder DATADIR as an open-format deck to OUTDIR/ID
      (card names and picture descriptions come from the card texts in DATADIR/DATA; ID defaults to quillory-export-set-N)
  pixomat export-deck DECKFOLDER OUTDIR [--id ID] [--name NAME]
      writes the deck in DECKFOLDER (the folder with deck.toml) again to OUTDIR/ID (ID and name default to the original deck&apos;s)
  pixomat splash FILE.png
      draws the splash screen picture (600x444)
  pixomat icon OUTDIR
      draws the program icon at 16, 24, 32, 48, 64, 128 and 256 pixels into OUTDIR</translation>
    </message>
    <message>
        <source>%1 個のファイルを %2 に書き出しました (%3 秒)</source>
        <translation>wrote %1 files to %2 (%3 s)</translation>
    </message>
    <message>
        <source>画像セット %1 に %2 枚のカードを書き出しました</source>
        <translation>wrote %2 cards to image set %1</translation>
    </message>
    <message>
        <source>画像の無いカード番号: </source>
        <translation>card numbers without a picture: </translation>
    </message>
    <message>
        <source>フォルダー %1 がありません</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 はデッキのフォルダーです。--set は画像セットを書き出すときだけ使えます</source>
        <translation>%1 is a deck folder; --set is only for exporting an image set</translation>
    </message>
    <message>
        <source>--set で画像セットの番号 (1-5) を指定してください</source>
        <translation>give the image set&apos;s number (1-5) with --set</translation>
    </message>
    <message>
        <source>画像セットの番号「%1」は使えません (1-5)</source>
        <translation>“%1” is not an image set number (1-5)</translation>
    </message>
    <message>
        <source>デッキ%1 (%2)</source>
        <translation>Deck %1 (%2)</translation>
    </message>
    <message>
        <source>デッキ「%1」を %2 に書き出しました (%3 個のファイル)</source>
        <translation>wrote the deck “%1” to %2 (%3 files)</translation>
    </message>
    <message>
        <source>絵の無いカード番号: </source>
        <translation>card numbers without a picture: </translation>
    </message>
    <message>
        <source>%1 を作れません</source>
        <translation>cannot create %1</translation>
    </message>
    <message>
        <source>%1 を書けません</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>Quillory デッキ%1</source>
        <translation>Quillory Deck %1</translation>
    </message>
    <message>
        <source>%1 を消せません</source>
        <translation>cannot remove %1</translation>
    </message>
    <message>
        <source>Quillory の同梱画像</source>
        <translation>Pictures shipped with Quillory</translation>
    </message>
    <message>
        <source>カードの裏面</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>%1 を書き込めません</source>
        <translation>cannot write %1</translation>
    </message>
</context>
<context>
    <name>ProgramProblems</name>
    <message>
        <source>デッキのカードが%1枚で、配置の%2か所より少ないため、スタートしてもすぐに止まります。</source>
        <translation>The deck has %1 cards, fewer than the %2 positions, so the spread stops as soon as it starts.</translation>
    </message>
    <message>
        <source>手順がありません。スタートしても画面が消えるだけです。</source>
        <translation>There are no steps. Starting the spread only clears the screen.</translation>
    </message>
    <message>
        <source>コード%1の動作はありません。この手順は何もしません。</source>
        <translation>Code %1 has no action. This step does nothing.</translation>
    </message>
    <message>
        <source>戻り先の手順がないため、ここでスプレッドの動作が終わります。</source>
        <translation>There is no step to go back to, so the spread ends here.</translation>
    </message>
</context>
<context>
    <name>ProgramRecipes</name>
    <message>
        <source>時間でシャッフル → 二つにカット → 等間隔で引く → 一枚づつ開く</source>
        <translation>Timed shuffle → cut in two → draw at intervals → turn over one by one</translation>
    </message>
    <message>
        <source>手でシャッフル → 列から選んで引く → 全部開く</source>
        <translation>Shuffle by hand → pick from a row → turn over all</translation>
    </message>
    <message>
        <source>内部でシャッフル → 乱数で引く → 全部開く</source>
        <translation>Shuffle internally → draw at random → turn over all</translation>
    </message>
    <message>
        <source>時間でシャッフル → 天地を選ぶ → 等間隔で引く → 全部開く</source>
        <translation>Timed shuffle → choose top or bottom → draw at intervals → turn over all</translation>
    </message>
</context>
<context>
    <name>Qdata</name>
    <message>
        <source>gone</source>
        <translation>gone</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>a symbolic link, not followed</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>a name that holds a path</source>
        <translation>a name that holds a path</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source> (not a regular file)</source>
        <translation> (not a regular file)</translation>
    </message>
    <message>
        <source> (empty)</source>
        <translation> (empty)</translation>
    </message>
    <message>
        <source> (larger than %1 MiB)</source>
        <translation> (larger than %1 MiB)</translation>
    </message>
    <message>
        <source>  settings    DATA/TAROT.DAT read</source>
        <translation>  settings    DATA/TAROT.DAT read</translation>
    </message>
    <message>
        <source>  settings    DATA/TAROT.DAT missing or refused</source>
        <translation>  settings    DATA/TAROT.DAT missing or refused</translation>
    </message>
    <message>
        <source>  card texts  %1 of 8 read</source>
        <translation>  card texts  %1 of 8 read</translation>
    </message>
    <message>
        <source>; missing or refused: %1</source>
        <translation>; missing or refused: %1</translation>
    </message>
    <message>
        <source>  spreads     %1 read</source>
        <translation>  spreads     %1 read</translation>
    </message>
    <message>
        <source>; refused: %1</source>
        <translation>; refused: %1</translation>
    </message>
    <message>
        <source>  history     %1 readings in %2 logs</source>
        <translation>  history     %1 readings in %2 logs</translation>
    </message>
    <message>
        <source>  pictures    %1 read</source>
        <translation>  pictures    %1 read</translation>
    </message>
    <message>
        <source>; unreadable: %1</source>
        <translation>; unreadable: %1</translation>
    </message>
    <message>
        <source>  sounds      %1 read</source>
        <translation>  sounds      %1 read</translation>
    </message>
    <message>
        <source>; not WAV files: %1</source>
        <translation>; not WAV files: %1</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: no such folder</translation>
    </message>
    <message>
        <source>%1: holds no DATA, RUNE, PICT or WAV folder; give the folder the Windows program ran from</source>
        <translation>%1: holds no DATA, RUNE, PICT or WAV folder; give the folder the Windows program ran from</translation>
    </message>
    <message>
        <source>Quillory is running on %1; quit it before importing</source>
        <translation>Quillory is running on %1; quit it before importing</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: cannot create the folder</translation>
    </message>
    <message>
        <source>importing %1 into %2</source>
        <translation>importing %1 into %2</translation>
    </message>
    <message>
        <source>  skipped   %1 (%2)</source>
        <translation>  skipped   %1 (%2)</translation>
    </message>
    <message>
        <source>  conflict  %1 (names that differ only in letter case; none of them imported)</source>
        <translation>  conflict  %1 (names that differ only in letter case; none of them imported)</translation>
    </message>
    <message>
        <source>  failed    %1 (%2)</source>
        <translation>  failed    %1 (%2)</translation>
    </message>
    <message>
        <source>  conflict  %1 (the data folder has %2, names that differ only in letter case; not imported)</source>
        <translation>  conflict  %1 (the data folder has %2, names that differ only in letter case; not imported)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>  failed    %1 (cannot be written: %2)</source>
        <translation>  failed    %1 (cannot be written: %2)</translation>
    </message>
    <message>
        <source>  failed    %1 (the data folder&apos;s one: %2)</source>
        <translation>  failed    %1 (the data folder&apos;s one: %2)</translation>
    </message>
    <message>
        <source>  kept      %1 (yours differs; --replace takes the imported one)</source>
        <translation>  kept      %1 (yours differs; --replace takes the imported one)</translation>
    </message>
    <message>
        <source>  failed    %1 (cannot be replaced: %2)</source>
        <translation>  failed    %1 (cannot be replaced: %2)</translation>
    </message>
    <message>
        <source>  replaced  %1</source>
        <translation>  replaced  %1</translation>
    </message>
    <message>
        <source>files: %1 copied, %2 installed defaults replaced, %3 of yours replaced, %4 already the same, %5 kept, %6 failed, %7 skipped, %8 in conflict</source>
        <translation>files: %1 copied, %2 installed defaults replaced, %3 of yours replaced, %4 already the same, %5 kept, %6 failed, %7 skipped, %8 in conflict</translation>
    </message>
    <message>
        <source>reading every file of %1:</source>
        <translation>reading every file of %1:</translation>
    </message>
    <message>
        <source>  journal import [--from FOLDER]      the history (DATA/LOG0-10.DAT) of the data folder or of FOLDER,
                                      a Windows one too, into the journal; a reading is taken once
  journal list [FILTER] [--format text|csv|json] [--limit N] [--offset N]
                                      the readings of the journal, newest first
  journal show ID                     one reading whole
  journal export [FILTER] [--ids ID,...] --format csv|json [--output FILE]
  journal stats [FILTER] [--format text|json]
                                      how often each card came up, the suits, reversed cards, months
    FILTER: --text WORDS --from YYYY-MM-DD --to YYYY-MM-DD --spread NAME --card NO|NAME --tag TAG
            --kind tarot|rune; every journal command takes --data FOLDER (yours by default)
</source>
        <translation>  journal import [--from FOLDER]      the history (DATA/LOG0-10.DAT) of the data folder or of FOLDER,
                                      a Windows one too, into the journal; a reading is taken once
  journal list [FILTER] [--format text|csv|json] [--limit N] [--offset N]
                                      the readings of the journal, newest first
  journal show ID                     one reading whole
  journal export [FILTER] [--ids ID,...] --format csv|json [--output FILE]
  journal stats [FILTER] [--format text|json]
                                      how often each card came up, the suits, reversed cards, months
    FILTER: --text WORDS --from YYYY-MM-DD --to YYYY-MM-DD --spread NAME --card NO|NAME --tag TAG
            --kind tarot|rune; every journal command takes --data FOLDER (yours by default)
</translation>
    </message>
    <message>
        <source>note: too many search words; searched for the first %1 only</source>
        <translation>note: too many search words; searched for the first %1 only</translation>
    </message>
    <message>
        <source>--kind is tarot or rune, not %1</source>
        <translation>--kind is tarot or rune, not %1</translation>
    </message>
    <message>
        <source>--format is text, csv or json, not %1</source>
        <translation>--format is text, csv or json, not %1</translation>
    </message>
    <message>
        <source>%1 takes a number, not %2</source>
        <translation>%1 takes a number, not %2</translation>
    </message>
    <message>
        <source>--ids takes numbers, not %1</source>
        <translation>--ids takes numbers, not %1</translation>
    </message>
    <message>
        <source>a date is written YYYY-MM-DD, not %1</source>
        <translation>a date is written YYYY-MM-DD, not %1</translation>
    </message>
    <message>
        <source>no card is named %1</source>
        <translation>no card is named %1</translation>
    </message>
    <message>
        <source>history of %1: %2 imported, %3 already in the journal, %4 unreadable</source>
        <translation>history of %1: %2 imported, %3 already in the journal, %4 unreadable</translation>
    </message>
    <message>
        <source>%1 of %2 reading</source>
        <translation>%1 of %2 reading</translation>
    </message>
    <message>
        <source>%1 of %2 readings</source>
        <translation>%1 of %2 readings</translation>
    </message>
    <message>
        <source>a reading is named by its number, not %1</source>
        <translation>a reading is named by its number, not %1</translation>
    </message>
    <message>
        <source> reversed</source>
        <translation> reversed</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>reading %1</translation>
    </message>
    <message>
        <source>made:     %1</source>
        <translation>made:     %1</translation>
    </message>
    <message>
        <source>source:   %1</source>
        <translation>source:   %1</translation>
    </message>
    <message>
        <source>spread:   %1</source>
        <translation>spread:   %1</translation>
    </message>
    <message>
        <source> (slot %1)</source>
        <translation> (slot %1)</translation>
    </message>
    <message>
        <source>kind:     %1</source>
        <translation>kind:     %1</translation>
    </message>
    <message>
        <source>question: %1</source>
        <translation>question: %1</translation>
    </message>
    <message>
        <source>tags:     %1</source>
        <translation>tags:     %1</translation>
    </message>
    <message>
        <source> left out</source>
        <translation> left out</translation>
    </message>
    <message>
        <source>meaning card</source>
        <translation>meaning card</translation>
    </message>
    <message>
        <source>significator</source>
        <translation>significator</translation>
    </message>
    <message>
        <source>key card</source>
        <translation>key card</translation>
    </message>
    <message>
        <source>notes:</source>
        <translation>notes:</translation>
    </message>
    <message>
        <source>follow-up %1: %2</source>
        <translation>follow-up %1: %2</translation>
    </message>
    <message>
        <source>picture:  %1 bytes</source>
        <translation>picture:  %1 bytes</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: cannot be written: %2</translation>
    </message>
    <message>
        <source>wrote %1 reading to %2</source>
        <translation>wrote %1 reading to %2</translation>
    </message>
    <message>
        <source>wrote %1 readings to %2</source>
        <translation>wrote %1 readings to %2</translation>
    </message>
    <message>
        <source>readings: %1</source>
        <translation>readings: %1</translation>
    </message>
    <message>
        <source>tarot cards: %1, reversed %2 (%3)</source>
        <translation>tarot cards: %1, reversed %2 (%3)</translation>
    </message>
    <message>
        <source>rune cards: %1, reversed %2 (%3)</source>
        <translation>rune cards: %1, reversed %2 (%3)</translation>
    </message>
    <message>
        <source>cards:</source>
        <translation>cards:</translation>
    </message>
    <message>
        <source>%1 (upright %2, reversed %3)</source>
        <translation>%1 (upright %2, reversed %3)</translation>
    </message>
    <message>
        <source>months:</source>
        <translation>months:</translation>
    </message>
    <message>
        <source>usage: quillory-data COMMAND ...
  compile SOURCE.spread OUT.DAT       a spread source into its spread file
  compile-all SPREADDIR OUTDIR/DATA   every NNN-*.spread into SP&lt;NNN&gt;.DAT (NNN = slot 1-250)
  dump SPn.DAT                        a spread file back to the source form
  fields FILE                         every field of a bracketed-field data file, numbered
  cards TAROT.txt RUNE.txt OUTDIR     DATA/CARD1-4.DAT and RUNE/RUNE1-4.DAT
  settings SETTINGS.txt OUTDIR        DATA/TAROT.DAT
  import WINFOLDER [DATAFOLDER] [--replace]
                                      copies DATA, RUNE, PICT and WAV of a Windows installation into
                                      the data folder (yours by default), keeping files you changed
                                      unless --replace is given, then reads every file
  check [DATAFOLDER]                  reads every file of the data folder and reports what it found
</source>
        <translation>usage: quillory-data COMMAND ...
  compile SOURCE.spread OUT.DAT       a spread source into its spread file
  compile-all SPREADDIR OUTDIR/DATA   every NNN-*.spread into SP&lt;NNN&gt;.DAT (NNN = slot 1-250)
  dump SPn.DAT                        a spread file back to the source form
  fields FILE                         every field of a bracketed-field data file, numbered
  cards TAROT.txt RUNE.txt OUTDIR     DATA/CARD1-4.DAT and RUNE/RUNE1-4.DAT
  settings SETTINGS.txt OUTDIR        DATA/TAROT.DAT
  import WINFOLDER [DATAFOLDER] [--replace]
                                      copies DATA, RUNE, PICT and WAV of a Windows installation into
                                      the data folder (yours by default), keeping files you changed
                                      unless --replace is given, then reads every file
  check [DATAFOLDER]                  reads every file of the data folder and reports what it found
</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>a spread source is named NNN-name.spread, NNN being its slot 1-250</source>
        <translation>a spread source is named NNN-name.spread, NNN being its slot 1-250</translation>
    </message>
    <message>
        <source>slot %1 is taken by %2 as well</source>
        <translation>slot %1 is taken by %2 as well</translation>
    </message>
    <message>
        <source>wrote %1 spread file to %2</source>
        <translation>wrote %1 spread file to %2</translation>
    </message>
    <message>
        <source>wrote %1 spread files to %2</source>
        <translation>wrote %1 spread files to %2</translation>
    </message>
    <message>
        <source>cannot be read or is empty</source>
        <translation>cannot be read or is empty</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>cannot create the folder</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>the output could not be written: %1</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>the output could not be written</translation>
    </message>
</context>
<context>
    <name>QdataSource</name>
    <message>
        <source>only # comments and blank lines may come before the first card (&quot;@@ 1&quot;)</source>
        <translation>only # comments and blank lines may come before the first card (&quot;@@ 1&quot;)</translation>
    </message>
    <message>
        <source>text outside a section (名称:, 正位置:, 逆位置:, 共通:)</source>
        <translation>text outside a section (名称:, 正位置:, 逆位置:, 共通:)</translation>
    </message>
    <message>
        <source>%1 of %2 cards: card %3 and after are missing</source>
        <translation>%1 of %2 cards: card %3 and after are missing</translation>
    </message>
    <message>
        <source>bad card number &quot;%1&quot;</source>
        <translation>bad card number &quot;%1&quot;</translation>
    </message>
    <message>
        <source>card %1 out of order: cards come once each, 1 to %2, and card %3 comes next</source>
        <translation>card %1 out of order: cards come once each, 1 to %2, and card %3 comes next</translation>
    </message>
    <message>
        <source>there are only %1 cards</source>
        <translation>there are only %1 cards</translation>
    </message>
    <message>
        <source>%1: given twice in card %2 (first on line %3)</source>
        <translation>%1: given twice in card %2 (first on line %3)</translation>
    </message>
    <message>
        <source>a card name is one line</source>
        <translation>a card name is one line</translation>
    </message>
    <message>
        <source>card %1 has no %2: section</source>
        <translation>card %1 has no %2: section</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 must be %2 to %3, not %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation> (did you mean %1?)</translation>
    </message>
    <message>
        <source>unknown member &quot;%1&quot;%2</source>
        <translation>unknown member &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>%1 needs an index, %1[%2] to %1[%3]</source>
        <translation>%1 needs an index, %1[%2] to %1[%3]</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <translation>%1 is not an array</translation>
    </message>
    <message>
        <source>index %1 is outside %2[%3] to %2[%4]</source>
        <translation>index %1 is outside %2[%3] to %2[%4]</translation>
    </message>
    <message>
        <source>%1 set twice (first on line %2)</source>
        <translation>%1 set twice (first on line %2)</translation>
    </message>
    <message>
        <source>ShuffleEndTime is in hundredths of a second: %1 is %2 seconds</source>
        <translation>ShuffleEndTime is in hundredths of a second: %1 is %2 seconds</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be stored in code page 932</source>
        <translation>&quot;%1&quot; (U+%2) cannot be stored in code page 932</translation>
    </message>
    <message>
        <source>; write &quot;～&quot; (U+FF5E) instead</source>
        <translation>; write &quot;～&quot; (U+FF5E) instead</translation>
    </message>
    <message>
        <source>; write &quot;－&quot; (U+FF0D) instead</source>
        <translation>; write &quot;－&quot; (U+FF0D) instead</translation>
    </message>
    <message>
        <source>a &quot;[&quot; or &quot;]&quot; without its partner would break the file&apos;s fields</source>
        <translation>a &quot;[&quot; or &quot;]&quot; without its partner would break the file&apos;s fields</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>description lines are indented by two spaces</source>
        <translation>description lines are indented by two spaces</translation>
    </message>
    <message>
        <source>unexpected indented line (only description text is indented)</source>
        <translation>unexpected indented line (only description text is indented)</translation>
    </message>
    <message>
        <source>bad number &quot;%1&quot; for %2</source>
        <translation>bad number &quot;%1&quot; for %2</translation>
    </message>
    <message>
        <source>%1 needs X and Y</source>
        <translation>%1 needs X and Y</translation>
    </message>
    <message>
        <source>%1: expected X Y</source>
        <translation>%1: expected X Y</translation>
    </message>
    <message>
        <source>expected &quot;key: value&quot;, found &quot;%1&quot;</source>
        <translation>expected &quot;key: value&quot;, found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; given twice (first on line %2)</source>
        <translation>&quot;%1&quot; given twice (first on line %2)</translation>
    </message>
    <message>
        <source>names longer than %1 characters show as 名称不明 on the spread file page</source>
        <translation>names longer than %1 characters show as 名称不明 on the spread file page</translation>
    </message>
    <message>
        <source>write &quot;%1: |&quot; and the text on the lines below, indented by two spaces</source>
        <translation>write &quot;%1: |&quot; and the text on the lines below, indented by two spaces</translation>
    </message>
    <message>
        <source>kind is &quot;tarot&quot; or &quot;rune&quot;, not &quot;%1&quot;</source>
        <translation>kind is &quot;tarot&quot; or &quot;rune&quot;, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>design: expected WIDTH HEIGHT</source>
        <translation>design: expected WIDTH HEIGHT</translation>
    </message>
    <message>
        <source>design width</source>
        <translation>design width</translation>
    </message>
    <message>
        <source>design height</source>
        <translation>design height</translation>
    </message>
    <message>
        <source>meaning-card: expected X Y, optionally followed by &quot;position N&quot;</source>
        <translation>meaning-card: expected X Y, optionally followed by &quot;position N&quot;</translation>
    </message>
    <message>
        <source>meaning card box</source>
        <translation>meaning card box</translation>
    </message>
    <message>
        <source>meaning card position</source>
        <translation>meaning card position</translation>
    </message>
    <message>
        <source>line-width: expected one number</source>
        <translation>line-width: expected one number</translation>
    </message>
    <message>
        <source>line width</source>
        <translation>line width</translation>
    </message>
    <message>
        <source>&quot;%1&quot; given twice</source>
        <translation>&quot;%1&quot; given twice</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; in start</source>
        <translation>unexpected &quot;%1&quot; in start</translation>
    </message>
    <message>
        <source>background needs its number 0-9 (BACK01-BACK10)</source>
        <translation>background needs its number 0-9 (BACK01-BACK10)</translation>
    </message>
    <message>
        <source>background number</source>
        <translation>background number</translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; in start (message, layout, background N)</source>
        <translation>unknown word &quot;%1&quot; in start (message, layout, background N)</translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; in meaning (mode M, panel X Y)</source>
        <translation>unknown word &quot;%1&quot; in meaning (mode M, panel X Y)</translation>
    </message>
    <message>
        <source>mode needs its number 0-6</source>
        <translation>mode needs its number 0-6</translation>
    </message>
    <message>
        <source>meaning display mode</source>
        <translation>meaning display mode</translation>
    </message>
    <message>
        <source>meaning panel</source>
        <translation>meaning panel</translation>
    </message>
    <message>
        <source>unknown action name &quot;%1&quot;%2</source>
        <translation>unknown action name &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>bad action code &quot;%1&quot; (two digits, or a display name in quotes)</source>
        <translation>bad action code &quot;%1&quot; (two digits, or a display name in quotes)</translation>
    </message>
    <message>
        <source>action code %1 is outside 00-59</source>
        <translation>action code %1 is outside 00-59</translation>
    </message>
    <message>
        <source> (did you mean &quot;%1&quot;?)</source>
        <translation> (did you mean &quot;%1&quot;?)</translation>
    </message>
    <message>
        <source>bad position number &quot;%1&quot;</source>
        <translation>bad position number &quot;%1&quot;</translation>
    </message>
    <message>
        <source>position %1 out of order: positions are numbered 1, 2, 3 … and position %2 comes next</source>
        <translation>position %1 out of order: positions are numbered 1, 2, 3 … and position %2 comes next</translation>
    </message>
    <message>
        <source>more than %1 positions</source>
        <translation>more than %1 positions</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; in position %2 (a label text follows the word label)</source>
        <translation>unexpected &quot;%1&quot; in position %2 (a label text follows the word label)</translation>
    </message>
    <message>
        <source>a position is read upright or reversed, not both</source>
        <translation>a position is read upright or reversed, not both</translation>
    </message>
    <message>
        <source>label needs its text in quotes, then X Y</source>
        <translation>label needs its text in quotes, then X Y</translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; in position %2 (card, sideways, upright, reversed, excluded, label, name)</source>
        <translation>unknown word &quot;%1&quot; in position %2 (card, sideways, upright, reversed, excluded, label, name)</translation>
    </message>
    <message>
        <source>position %1 needs &quot;card X Y&quot;</source>
        <translation>position %1 needs &quot;card X Y&quot;</translation>
    </message>
    <message>
        <source>label on position %1 but none on position %2: labels go on positions 1 to LabelCount without a gap</source>
        <translation>label on position %1 but none on position %2: labels go on positions 1 to LabelCount without a gap</translation>
    </message>
    <message>
        <source>line: expected FROM TO (two position numbers)</source>
        <translation>line: expected FROM TO (two position numbers)</translation>
    </message>
    <message>
        <source>more than %1 lines</source>
        <translation>more than %1 lines</translation>
    </message>
    <message>
        <source>line start</source>
        <translation>line start</translation>
    </message>
    <message>
        <source>line end</source>
        <translation>line end</translation>
    </message>
    <message>
        <source>missing &quot;kind: tarot&quot; or &quot;kind: rune&quot;</source>
        <translation>missing &quot;kind: tarot&quot; or &quot;kind: rune&quot;</translation>
    </message>
    <message>
        <source>the spread has no positions (&quot;position 1: card X Y&quot;)</source>
        <translation>the spread has no positions (&quot;position 1: card X Y&quot;)</translation>
    </message>
    <message>
        <source>missing &quot;deck:&quot; (all, majors, minors, runes or card numbers)</source>
        <translation>missing &quot;deck:&quot; (all, majors, minors, runes or card numbers)</translation>
    </message>
    <message>
        <source>line to position %1, but the spread has %2 positions</source>
        <translation>line to position %1, but the spread has %2 positions</translation>
    </message>
    <message>
        <source>meaning card position %1, but the spread has %2 positions</source>
        <translation>meaning card position %1, but the spread has %2 positions</translation>
    </message>
    <message>
        <source>the program is empty: the spread only clears the table</source>
        <translation>the program is empty: the spread only clears the table</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; in deck</source>
        <translation>unexpected &quot;%1&quot; in deck</translation>
    </message>
    <message>
        <source>%1 is a tarot deck; this is a rune spread</source>
        <translation>%1 is a tarot deck; this is a rune spread</translation>
    </message>
    <message>
        <source>runes is the rune deck; this is a tarot spread</source>
        <translation>runes is the rune deck; this is a tarot spread</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a %2 card number 01-%3 nor all/majors/minors/runes</source>
        <translation>&quot;%1&quot; is not a %2 card number 01-%3 nor all/majors/minors/runes</translation>
    </message>
    <message>
        <source>card %1 is in the deck twice</source>
        <translation>card %1 is in the deck twice</translation>
    </message>
    <message>
        <source>the deck is empty</source>
        <translation>the deck is empty</translation>
    </message>
    <message>
        <source>the deck has %1 cards but the spread needs %2</source>
        <translation>the deck has %1 cards but the spread needs %2</translation>
    </message>
    <message>
        <source>beyond the spread file</source>
        <translation>beyond the spread file</translation>
    </message>
    <message>
        <source>the program refuses this file: its version &quot;%1&quot; is not 1.1, 1.2 or 1.3</source>
        <translation>the program refuses this file: its version &quot;%1&quot; is not 1.1, 1.2 or 1.3</translation>
    </message>
    <message>
        <source>the source form does not compile: </source>
        <translation>the source form does not compile: </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>field %1 (%2): the file holds %3, the source gives %4</source>
        <translation>field %1 (%2): the file holds %3, the source gives %4</translation>
    </message>
    <message>
        <source>… and %1 more fields</source>
        <translation>… and %1 more fields</translation>
    </message>
    <message>
        <source>the fields agree but the file is laid out differently; compiling writes them packed</source>
        <translation>the fields agree but the file is laid out differently; compiling writes them packed</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QuilloryApp</name>
    <message>
        <source>既に Quillory は起動されています。</source>
        <translation>Quillory is already running.</translation>
    </message>
    <message>
        <source>データフォルダを用意できませんでした。</source>
        <translation>The data folder could not be prepared.</translation>
    </message>
</context>
<context>
    <name>RealDeckRun</name>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>%1 枚目</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
</context>
<context>
    <name>ResultHtml</name>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
    <message>
        <source>このファイルはQuilloryの結果表示専用です。</source>
        <translation>This file is made for showing Quillory&apos;s results.</translation>
    </message>
    <message>
        <source>HPなどに流用する場合にはフォント指定や画像ファイルの指定などをHPに合わせて変更してください。</source>
        <translation>To use it on a web page, change its fonts and picture files to suit the page.</translation>
    </message>
    <message>
        <source>結果.BMPと各カード画像をJPGまたはJIFに変換して、このファイルの画像指定部分をそれらに合わせて下さい。</source>
        <translation>Convert 結果.BMP and the card pictures to JPG or GIF and change the picture references in this file to match.</translation>
    </message>
    <message>
        <source>使用カード枚数  %1 / %2</source>
        <translation>Cards in use  %1 / %2</translation>
    </message>
    <message>
        <source>スプレッドカード枚数  %1</source>
        <translation>Cards in the spread  %1</translation>
    </message>
    <message>
        <source>正位置カード %1枚</source>
        <translation>Upright cards %1</translation>
    </message>
    <message>
        <source>逆位置カード %1枚</source>
        <translation>Reversed cards %1</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>使用カード枚数  %1 / %2</source>
        <translation>Cards in use  %1 / %2</translation>
    </message>
    <message>
        <source>スプレッドカード枚数  %1</source>
        <translation>Cards in the spread  %1</translation>
    </message>
    <message>
        <source>正位置カード&#x3000;%1枚</source>
        <translation>Upright cards  %1</translation>
    </message>
    <message>
        <source>逆位置カード&#x3000;%1枚</source>
        <translation>Reversed cards  %1</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>基本設定データ [ TAROT.DAT ] のバージョンが違います。</source>
        <translation>The basic settings data [ TAROT.DAT ] is of a different version.</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source>……（長すぎるため、ここから先は表示していません）</source>
        <translation>… (too long: the rest is not shown)</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>タロットとルーンのカードリーディング</source>
        <translation>Tarot and rune card readings</translation>
    </message>
</context>
<context>
    <name>SpreadDesign</name>
    <message>
        <source>スプレッド用データ [ SP%1.DAT ] のバージョンが違います。</source>
        <translation>The spread data [ SP%1.DAT ] is of a different version.</translation>
    </message>
    <message>
        <source>スプレッド用データ [ SP%1.DAT ] の位置の数に範囲外の値があったため、読める範囲に直して開きました。</source>
        <translation>The spread data [ SP%1.DAT ] had an out-of-range number of positions; it was brought into range and opened.</translation>
    </message>
</context>
<context>
    <name>SpreadFile</name>
    <message>
        <source>スプレッド用データ [ SP</source>
        <translation>Spread data [ SP</translation>
    </message>
    <message>
        <source>.DAT ] のバージョンが違います。</source>
        <translation>.DAT ] is of a different version.</translation>
    </message>
</context>
<context>
    <name>SpreadStart</name>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>スプレッド設定ファイルが存在しません。</source>
        <translation>The spread&apos;s settings file does not exist.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>が見つかりません。</source>
        <translation>cannot be found.</translation>
    </message>
    <message>
        <source>はフォルダで、データファイルではありません。</source>
        <translation>is a folder, not a data file.</translation>
    </message>
    <message>
        <source>はパイプやデバイスで、データファイルではありません。</source>
        <translation>is a pipe or a device, not a data file.</translation>
    </message>
    <message>
        <source>はシンボリックリンクです。</source>
        <translation>is a symbolic link.</translation>
    </message>
    <message>
        <source>は大きすぎて、データファイルではありません。</source>
        <translation>is too large to be a data file.</translation>
    </message>
    <message>
        <source>は読取り専用です。書き換えるには書込みを許可してください。</source>
        <translation>is read-only. To change it, allow writing to it.</translation>
    </message>
    <message>
        <source>へのアクセスが許可されていません。</source>
        <translation>cannot be accessed: permission denied.</translation>
    </message>
    <message>
        <source>を置くフォルダがありません。</source>
        <translation>has no folder to be placed in.</translation>
    </message>
    <message>
        <source>を置く場所がフォルダではありません。</source>
        <translation>cannot be placed there: the location is not a folder.</translation>
    </message>
    <message>
        <source>を書き込む空きがディスクにありません。</source>
        <translation>cannot be written: the disk is full.</translation>
    </message>
    <message>
        <source>はファイルの大きさの上限を超えます。</source>
        <translation>would exceed the largest file size allowed.</translation>
    </message>
    <message>
        <source>は読取り専用のディスクにあります。</source>
        <translation>is on a read-only disk.</translation>
    </message>
    <message>
        <source>のシンボリックリンクが循環しています。</source>
        <translation>has symbolic links that form a loop.</translation>
    </message>
    <message>
        <source>を読み書きする途中で装置のエラーが起きました。</source>
        <translation>could not be read or written: a device error occurred.</translation>
    </message>
    <message>
        <source>を読み書きできませんでした。</source>
        <translation>could not be read or written.</translation>
    </message>
    <message>
        <source>ファイル読込みエラー<byte value="xd"/>
</source>
        <translation>File read error<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ファイル書込みエラー<byte value="xd"/>
ERROR CODE = </source>
        <translation>File write error<byte value="xd"/>
ERROR CODE = </translation>
    </message>
</context>
<context>
    <name>quillory::CardOfDayCalendar</name>
    <message>
        <source>今日の一枚のカレンダー</source>
        <translation>Card of the Day calendar</translation>
    </message>
</context>
<context>
    <name>quillory::CardOfDayWindow</name>
    <message>
        <source>yyyy年M月d日</source>
        <extracomment>Date format (QDate::toString pattern) for the card of the day&apos;s caption.</extracomment>
        <translation>MMMM d, yyyy</translation>
    </message>
    <message>
        <source>今日の一枚</source>
        <translation>Card of the Day</translation>
    </message>
    <message>
        <source>タロット</source>
        <translation>Tarot</translation>
    </message>
    <message>
        <source>ルーン</source>
        <translation>Runes</translation>
    </message>
    <message>
        <source>カードの絵</source>
        <translation>Card picture</translation>
    </message>
    <message>
        <source>意味</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>カードを引く</source>
        <translation>Draw a card</translation>
    </message>
    <message>
        <source>実物のカードを入力</source>
        <translation>Enter a physical card</translation>
    </message>
    <message>
        <source>起動したとき今日の一枚を引く（1日1回）</source>
        <translation>Draw the Card of the Day at startup (once a day)</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>The setting could not be saved.</translation>
    </message>
    <message>
        <source>「カードを引く」でプログラムが一枚引きます。手元のデッキから引いたときは「実物のカードを入力」で選んでください。</source>
        <translation>“Draw a card” lets the program draw one. If you drew from your own deck, choose it with “Enter a physical card”.</translation>
    </message>
    <message>
        <source>%1の今日の一枚はもう引いてあります。引いてあったカードを表示します。</source>
        <translation>The Card of the Day for %1 has already been drawn. Here is the card that was drawn.</translation>
    </message>
    <message>
        <source>（絵がありません）</source>
        <translation>(no picture)</translation>
    </message>
    <message>
        <source>&#x3000;逆位置</source>
        <translation>  Reversed</translation>
    </message>
    <message>
        <source>&#x3000;正位置</source>
        <translation>  Upright</translation>
    </message>
    <message>
        <source>今日の一枚は引いてあります。明日また引けます。</source>
        <translation>Today&apos;s card has been drawn. You can draw again tomorrow.</translation>
    </message>
</context>
<context>
    <name>quillory::CardPicker</name>
    <message>
        <source>名前か、カードに書かれた番号で絞り込む</source>
        <translation>Filter by name or by the number printed on the card</translation>
    </message>
    <message>
        <source>カードを絞り込む</source>
        <translation>Filter cards</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>矢印：選ぶ&#x3000;Enter：取る&#x3000;Shift+Enter：逆位置で取る
Ctrl+T：向きを変える&#x3000;Backspace：一枚戻す&#x3000;Esc：やめる</source>
        <translation>Arrows: choose   Enter: take   Shift+Enter: take reversed
Ctrl+T: turn   Backspace: put the last one back   Esc: cancel</translation>
    </message>
</context>
<context>
    <name>quillory::CardSettingsWindow</name>
    <message>
        <source>カード名称</source>
        <translation>Card name</translation>
    </message>
    <message>
        <source>正位置の意味</source>
        <translation>Upright meaning</translation>
    </message>
    <message>
        <source>逆位置の意味</source>
        <translation>Reversed meaning</translation>
    </message>
    <message>
        <source>共通の意味</source>
        <translation>Common meaning</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>意味保存</source>
        <translation>Save meaning</translation>
    </message>
    <message>
        <source>縦置正位置画像</source>
        <translation>Upright picture (vertical)</translation>
    </message>
    <message>
        <source>縦置逆位置画像</source>
        <translation>Reversed picture (vertical)</translation>
    </message>
    <message>
        <source>横置正位置画像</source>
        <translation>Upright picture (sideways)</translation>
    </message>
    <message>
        <source>横置逆位置画像</source>
        <translation>Reversed picture (sideways)</translation>
    </message>
    <message>
        <source>180°回転</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>右90°回転</source>
        <translation>Rotate 90° right</translation>
    </message>
    <message>
        <source>左90°回転</source>
        <translation>Rotate 90° left</translation>
    </message>
    <message>
        <source>画像貼り付け</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <source>画像コピー</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>画像クリア</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>画像保存</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>カード設定</source>
        <translation>Card Settings</translation>
    </message>
    <message>
        <source>編集するカードを選択して下さい。</source>
        <translation>Please choose the card to edit.</translation>
    </message>
    <message>
        <source>横</source>
        <extracomment>Beside the picture&apos;s size in pixels: width, then height.</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ルーン</source>
        <translation>Runes</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>タロット</source>
        <translation>Tarot</translation>
    </message>
    <message>
        <source>意味の変更が保存されていません。保存しますか？</source>
        <translation>The changes to the meaning have not been saved. Save them?</translation>
    </message>
    <message>
        <source>画像の変更が保存されていません。保存しますか？</source>
        <translation>The changes to the picture have not been saved. Save them?</translation>
    </message>
    <message>
        <source>保存する画像がありません。</source>
        <translation>There is no picture to save.</translation>
    </message>
    <message>
        <source>画像ファイル </source>
        <translation>The picture file </translation>
    </message>
    <message>
        <source> を保存できませんでした。<byte value="xd"/>
ERROR CODE = </source>
        <translation> could not be saved.<byte value="xd"/>
ERROR CODE = </translation>
    </message>
</context>
<context>
    <name>quillory::DeckChoiceEditor</name>
    <message>
        <source>大アルカナと小アルカナ（78枚）</source>
        <translation>Major and Minor Arcana (78 cards)</translation>
    </message>
    <message>
        <source>大アルカナのみ（22枚）</source>
        <translation>Major Arcana only (22 cards)</translation>
    </message>
    <message>
        <source>小アルカナのみ（56枚）</source>
        <translation>Minor Arcana only (56 cards)</translation>
    </message>
    <message>
        <source>コートカード（16枚）</source>
        <translation>Court cards (16 cards)</translation>
    </message>
    <message>
        <source>カードを選ぶ</source>
        <translation>Choose cards</translation>
    </message>
    <message>
        <source>ルーン（25枚）</source>
        <translation>Runes (25)</translation>
    </message>
    <message>
        <source>使うカード</source>
        <translation>Cards to use</translation>
    </message>
    <message>
        <source>デッキ</source>
        <translation>Deck</translation>
    </message>
</context>
<context>
    <name>quillory::DeckChooserWindow</name>
    <message>
        <source>デッキを選ぶ</source>
        <translation>Choose a Deck</translation>
    </message>
    <message>
        <source>デッキ</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>裏面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>このデッキを使う</source>
        <translation>Use This Deck</translation>
    </message>
    <message>
        <source>デッキを追加（ZIP）…</source>
        <translation>Add Deck (ZIP)…</translation>
    </message>
    <message>
        <source>デッキを追加（フォルダー）…</source>
        <translation>Add Deck (Folder)…</translation>
    </message>
    <message>
        <source>デッキとして書き出す…</source>
        <translation>Export as Deck…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>デッキ%1（画像セット）</source>
        <translation>Deck %1 (picture set)</translation>
    </message>
    <message>
        <source>読めなかったデッキ（使えません）:
%1</source>
        <translation>Decks that could not be read (not usable):
%1</translation>
    </message>
    <message>
        <source>作者: %1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>ライセンス: %1</source>
        <translation>License: %1</translation>
    </message>
    <message>
        <source>（記載なし）</source>
        <translation>(not stated)</translation>
    </message>
    <message>
        <source>クレジット: %1</source>
        <translation>Credit: %1</translation>
    </message>
    <message>
        <source>78枚すべての絵があります。</source>
        <translation>All 78 cards have pictures.</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Separates the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>このデッキにない %1枚は、デッキ%2 の絵で表示します: %3</source>
        <translation>The %1 cards this deck lacks are shown with the pictures of deck %2: %3</translation>
    </message>
    <message>
        <source>裏面の絵がないため、画像セットの裏面を使います。</source>
        <translation>The deck has no back picture, so the picture set&apos;s back is used.</translation>
    </message>
    <message>
        <source>プログラムに付属する画像セットです。カード設定で絵を差し替えられます。</source>
        <translation>A picture set that comes with the program. Its pictures can be replaced in Card Settings.</translation>
    </message>
    <message>
        <source>デッキを追加（ZIP）</source>
        <translation>Add Deck (ZIP)</translation>
    </message>
    <message>
        <source>ZIP ファイル (*.zip);;すべてのファイル (*)</source>
        <translation>ZIP files (*.zip);;All files (*)</translation>
    </message>
    <message>
        <source>デッキを追加（フォルダー）</source>
        <translation>Add Deck (Folder)</translation>
    </message>
    <message>
        <source>デッキを取り込んでいます…</source>
        <translation>Adding the deck…</translation>
    </message>
    <message>
        <source>デッキ「%1」を取り込みました。</source>
        <translation>The deck “%1” has been added.</translation>
    </message>
    <message>
        <source>ID「%1」のデッキ「%2」はすでにあります。
取り込むデッキで置き換えますか？</source>
        <translation>The deck “%2” with the ID “%1” already exists.
Replace it with the deck being added?</translation>
    </message>
    <message>
        <source>デッキを取り込めませんでした。
%1</source>
        <translation>The deck could not be added.
%1</translation>
    </message>
    <message>
        <source>デッキとして書き出す先のフォルダー</source>
        <translation>Folder to export the deck to</translation>
    </message>
    <message>
        <source>Quillory デッキ%1</source>
        <translation>Quillory deck %1</translation>
    </message>
    <message>
        <source>「%1」がすでにあるため、書き出せません。別のフォルダーを選んでください。</source>
        <translation>“%1” already exists, so the deck cannot be exported there. Please choose another folder.</translation>
    </message>
    <message>
        <source>デッキを書き出しています…</source>
        <translation>Exporting the deck…</translation>
    </message>
    <message>
        <source>デッキとして書き出せませんでした。
%1</source>
        <translation>The deck could not be exported.
%1</translation>
    </message>
    <message>
        <source>デッキとして書き出しました。
%1</source>
        <translation>The deck has been exported.
%1</translation>
    </message>
    <message>
        <source>デッキとして書き出しました（絵のないカード %1枚は入っていません）。
%2</source>
        <translation>The deck has been exported (the %1 cards without pictures are not included).
%2</translation>
    </message>
</context>
<context>
    <name>quillory::DescriptionWindow</name>
    <message>
        <source>１項</source>
        <translation>Part 1</translation>
    </message>
    <message>
        <source>２項</source>
        <translation>Part 2</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>雛形</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>スプレッド説明</source>
        <translation>Spread Description</translation>
    </message>
    <message>
        <source>編集中の説明を雛形で置き換えます。よろしいですか？</source>
        <translation>The description being edited will be replaced with the template. Continue?</translation>
    </message>
    <message>
        <source>スプレッドが選択されていません。</source>
        <translation>No spread has been chosen.</translation>
    </message>
    <message>
        <source>は変更禁止になっています。説明は保存できません。</source>
        <translation> is protected from changes. The description cannot be saved.</translation>
    </message>
    <message>
        <source>スプレッド設定ファイルが存在しません。</source>
        <translation>The spread&apos;s settings file does not exist.</translation>
    </message>
    <message>
        <source>スプレッド用データ [ SP</source>
        <translation>Spread data [ SP</translation>
    </message>
    <message>
        <source>.DAT ] のバージョンが違います。</source>
        <translation>.DAT ] is of a different version.</translation>
    </message>
    <message>
        <source>スプレッド説明が変更されています。保存しますか？</source>
        <translation>The spread description has been changed. Save it?</translation>
    </message>
</context>
<context>
    <name>quillory::DesignCanvas</name>
    <message>
        <source>スプレッドの配置</source>
        <translation>Spread layout</translation>
    </message>
    <message>
        <source>意味パネル</source>
        <translation>Meaning panel</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
    <message>
        <source>（ラベルなし）</source>
        <translation>(no label)</translation>
    </message>
    <message>
        <source>位置の移動</source>
        <translation>Move position</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>線の削除</source>
        <translation>Remove line</translation>
    </message>
    <message>
        <source>線の追加</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>位置の追加</source>
        <translation>Add position</translation>
    </message>
    <message>
        <source>位置の削除</source>
        <translation>Remove position</translation>
    </message>
</context>
<context>
    <name>quillory::HelpWindow</name>
    <message>
        <source>Quillory ヘルプ</source>
        <translation>Quillory Help</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>リンクを開くブラウザが見つかりません。</source>
        <translation>No browser was found to open the link.</translation>
    </message>
    <message>
        <source>このリンクは開けません。</source>
        <translation>This link cannot be opened.</translation>
    </message>
    <message>
        <source>リンク先のページが見つかりません。</source>
        <translation>The linked page cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプフォルダの外のファイルへのリンクは開きません。</source>
        <translation>Links to files outside the help folder are not opened.</translation>
    </message>
    <message>
        <source>このリンク先はヘルプのページとして開けません。</source>
        <translation>This link cannot be opened as a help page.</translation>
    </message>
    <message>
        <source>データフォルダ: </source>
        <translation>Data folder: </translation>
    </message>
    <message>
        <source>ヘルプファイルを開けません。</source>
        <translation>The help file cannot be opened.</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help file cannot be found.</translation>
    </message>
</context>
<context>
    <name>quillory::JournalFilterBar</name>
    <message>
        <source>絞り込み</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>検索（質問・メモ・タグ・カード名・結果）</source>
        <translation>Search (question, notes, tags, card names, result)</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>開始日</source>
        <translation>From</translation>
    </message>
    <message>
        <source>開始日を使う</source>
        <translation>Use the start date</translation>
    </message>
    <message>
        <source>終了日</source>
        <translation>To</translation>
    </message>
    <message>
        <source>終了日を使う</source>
        <translation>Use the end date</translation>
    </message>
    <message>
        <source>スプレッド</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>すべてのスプレッド</source>
        <translation>All spreads</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>すべてのカード</source>
        <translation>All cards</translation>
    </message>
    <message>
        <source>タグ</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>すべてのタグ</source>
        <translation>All tags</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>タロット</source>
        <translation>Tarot</translation>
    </message>
    <message>
        <source>ルーン</source>
        <translation>Runes</translation>
    </message>
    <message>
        <source>条件をクリア</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>期間</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>スプレッド(&amp;S)</source>
        <translation>&amp;Spread</translation>
    </message>
    <message>
        <source>カード(&amp;C)</source>
        <translation>&amp;Card</translation>
    </message>
    <message>
        <source>タグ(&amp;T)</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>種類(&amp;K)</source>
        <translation>&amp;Kind</translation>
    </message>
</context>
<context>
    <name>quillory::JournalWindow</name>
    <message>
        <source>履歴を取り込む</source>
        <translation>Import history</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>象徴札</source>
        <translation>Significator</translation>
    </message>
    <message>
        <source>鍵札</source>
        <translation>Key card</translation>
    </message>
    <message>
        <source>ジャーナル</source>
        <extracomment>The name an export is offered under, before its extension.</extracomment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>書き出す占いを一覧から選んでください。</source>
        <translation>Please choose the readings to export from the list.</translation>
    </message>
    <message>
        <source>占いの一覧</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>さらに表示</source>
        <translation>Show more</translation>
    </message>
    <message>
        <source>テーブルの画像</source>
        <translation>Picture of the table</translation>
    </message>
    <message>
        <source>質問</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>何を占ったか</source>
        <translation>What the reading was about</translation>
    </message>
    <message>
        <source>タグ</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>読点・コンマ・空白で区切る</source>
        <translation>Separate with commas or spaces</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>後日の記録</source>
        <translation>Later notes</translation>
    </message>
    <message>
        <source>後日の記録を書く</source>
        <translation>Write a later note</translation>
    </message>
    <message>
        <source>その後どうなったか</source>
        <translation>How things turned out</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>List</translation>
    </message>
    <message>
        <source>今日の一枚</source>
        <translation>Card of the Day</translation>
    </message>
    <message>
        <source>統計 (Ctrl+Shift+J)</source>
        <translation>Statistics (Ctrl+Shift+J)</translation>
    </message>
    <message>
        <source>ジャーナルを開けませんでした。</source>
        <translation>The journal could not be opened.</translation>
    </message>
    <message>
        <source>%1 件中 %2 件を表示</source>
        <translation>Showing %2 of %1</translation>
    </message>
    <message>
        <source>検索語が多すぎるため、最初の %1 語で検索しました。</source>
        <translation>Too many search words; searched for the first %1.</translation>
    </message>
    <message>
        <source>%1 件を選んでいます</source>
        <translation>%1 readings selected</translation>
    </message>
    <message>
        <source>（画像なし）</source>
        <translation>(no picture)</translation>
    </message>
    <message>
        <source>選んだ占いをジャーナルから削除します。よろしいですか？</source>
        <translation>Delete the selected reading from the journal?</translation>
    </message>
    <message>
        <source>選んだ %1 件の占いをジャーナルから削除します。よろしいですか？</source>
        <translation>Delete the %1 selected readings from the journal?</translation>
    </message>
    <message>
        <source>書き出しています…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quillory::JournalWriter</name>
    <message>
        <source>質問</source>
        <translation>question</translation>
    </message>
    <message>
        <source>タグ</source>
        <translation>tags</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>%1 の%2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 の後日の記録: %2</source>
        <translation>%1, later note: %2</translation>
    </message>
    <message>
        <source>%1 件の占いの削除</source>
        <translation>Deleting %1 reading(s)</translation>
    </message>
    <message>
        <source>%1 の占い「%2」</source>
        <translation>The reading “%2” of %1</translation>
    </message>
    <message>
        <source>%1 の占い「%2」の開いたテーブルの絵</source>
        <translation>The picture of the opened table of the reading “%2” of %1</translation>
    </message>
    <message>
        <source>%1 の今日の一枚</source>
        <translation>The Card of the Day of %1</translation>
    </message>
    <message>
        <source>ジャーナルに書き込めなかったため、次の変更は保存されていません。
%1</source>
        <translation>The journal could not be written, so these changes were not saved:
%1</translation>
    </message>
</context>
<context>
    <name>quillory::LooseScansWindow</name>
    <message>
        <source>スキャン画像からデッキを作る</source>
        <translation>Make a Deck from Scans</translation>
    </message>
    <message>
        <source>デッキの名前</source>
        <translation>Deck name</translation>
    </message>
    <message>
        <source>ID（フォルダー名）</source>
        <translation>ID (folder name)</translation>
    </message>
    <message>
        <source>（使わない）</source>
        <translation>(not used)</translation>
    </message>
    <message>
        <source>裏面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>%1 のカード</source>
        <translation>Card for %1</translation>
    </message>
    <message>
        <source>デッキを作って取り込む</source>
        <translation>Make and Add Deck</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>割り当て済み: %1 / 78 枚、裏面: %2</source>
        <translation>Assigned: %1 / 78 cards, back: %2</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>no</translation>
    </message>
    <message>
        <source>（足りないカードは画像セットの絵で表示します）</source>
        <translation> (missing cards are shown with the picture set&apos;s pictures)</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Separates the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>二つ以上のファイルに割り当てたカードがあります: %1</source>
        <translation>Some cards are assigned to more than one file: %1</translation>
    </message>
    <message>
        <source>スキャン画像を読んでいます…</source>
        <translation>Reading the scans…</translation>
    </message>
    <message>
        <source>一時フォルダーを作れませんでした。</source>
        <translation>A temporary folder could not be created.</translation>
    </message>
    <message>
        <source>デッキ「%1」を作って取り込みました。</source>
        <translation>The deck “%1” has been made and added.</translation>
    </message>
    <message>
        <source>ID「%1」のデッキはすでにあります。
置き換えますか？</source>
        <translation>A deck with the ID “%1” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>デッキを作れませんでした。
%1</source>
        <translation>The deck could not be made.
%1</translation>
    </message>
</context>
<context>
    <name>quillory::MainWindow</name>
    <message>
        <source>ジャーナルが開いていないため、統計は表示できません。</source>
        <translation>The journal is not open, so the statistics cannot be shown.</translation>
    </message>
    <message>
        <source>実物のカードで占うスプレッドを、先に選んでください。</source>
        <translation>Please first choose the spread for a reading with your own cards.</translation>
    </message>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>履歴に残っている占いは、次に起動したときジャーナルに取り込みます。</source>
        <translation>The readings still in the history will be brought into the journal at the next start.</translation>
    </message>
</context>
<context>
    <name>quillory::MenuBar</name>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>結果一覧表示</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>スプレッド説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>基本設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>カード設定</source>
        <translation>Card Settings</translation>
    </message>
    <message>
        <source>スプレッド設定</source>
        <translation>Spread Settings</translation>
    </message>
    <message>
        <source>操作設定</source>
        <translation>Operation Settings</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>デッキ１</source>
        <translation>Deck 1</translation>
    </message>
    <message>
        <source>デッキ２</source>
        <translation>Deck 2</translation>
    </message>
    <message>
        <source>デッキ３</source>
        <translation>Deck 3</translation>
    </message>
    <message>
        <source>デッキ４</source>
        <translation>Deck 4</translation>
    </message>
    <message>
        <source>デッキ５</source>
        <translation>Deck 5</translation>
    </message>
    <message>
        <source>ジャーナル</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>実物のカードで占う</source>
        <translation>Read with Your Own Cards</translation>
    </message>
    <message>
        <source>今日の一枚</source>
        <translation>Card of the Day</translation>
    </message>
    <message>
        <source>スプレッド作成</source>
        <translation>Create Spread</translation>
    </message>
    <message>
        <source>メニューは %1 段のうち %2 段目です。帯のボタンのない所をクリックすると、次の段に替わります。</source>
        <translation>Menu row %2 of %1. Click an empty part of the bar to switch to the next row.</translation>
    </message>
</context>
<context>
    <name>quillory::RealDeckWindow</name>
    <message>
        <source>実物のカードで占う</source>
        <translation>Read with Physical Cards</translation>
    </message>
    <message>
        <source>名称不明</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1 ― 手元のデッキから引いたカードを、置く順に選んでください。</source>
        <translation>%1 — choose the cards you drew from your own deck, in the order you lay them out.</translation>
    </message>
    <message>
        <source>置く場所とカード</source>
        <translation>Positions and cards</translation>
    </message>
    <message>
        <source>表向きに並べる</source>
        <translation>Lay out face up</translation>
    </message>
    <message>
        <source>占う</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>（逆位置）</source>
        <translation> (reversed)</translation>
    </message>
    <message>
        <source>（正位置）</source>
        <translation> (upright)</translation>
    </message>
    <message>
        <source>次は「%1」。あと %2 枚。</source>
        <translation>Next: “%1”. %2 cards to go.</translation>
    </message>
    <message>
        <source>すべて選びました。「占う」で並べます。</source>
        <translation>All cards chosen. “Read” lays them out.</translation>
    </message>
</context>
<context>
    <name>quillory::ResultsWindow</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>テキスト印刷</source>
        <translation>Print text</translation>
    </message>
    <message>
        <source>イメージ印刷</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>HTM</source>
        <translation>HTM</translation>
    </message>
    <message>
        <source>結果一覧表示</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>今回</source>
        <translation>Latest</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>質問</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>何を占ったか（ジャーナルに残ります）</source>
        <translation>What the reading was about (kept in the journal)</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>結果表示の占い</source>
        <translation>the reading in Results</translation>
    </message>
    <message>
        <source>結果表示をすべて消去します。よろしいですか？</source>
        <translation>Clear all results?</translation>
    </message>
    <message>
        <source>既定のプリンタがないため、PDF ファイルに出力しました。</source>
        <translation>There is no default printer, so a PDF file was written instead.</translation>
    </message>
    <message>
        <source>結果のテキストをプリンタに送ります。よろしいですか？</source>
        <translation>Send the result text to the printer?</translation>
    </message>
    <message>
        <source>画面のイメージをプリンタに送ります。よろしいですか？</source>
        <translation>Send a picture of the screen to the printer?</translation>
    </message>
    <message>
        <source>表示されている内容で結果.HTMを更新します。</source>
        <translation>結果.HTM will be updated with what is shown.</translation>
    </message>
    <message>
        <source>この操作では結果.BMPは更新されません。</source>
        <translation>This does not update 結果.BMP.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Continue?</translation>
    </message>
</context>
<context>
    <name>quillory::SettingsParametersPage</name>
    <message>
        <source>起動時に背景画像を使用する。</source>
        <translation>Use the background picture at start.</translation>
    </message>
    <message>
        <source>起動時に全画面表示する。</source>
        <translation>Start in full screen.</translation>
    </message>
    <message>
        <source>画面サイズを次回に引き継ぐ。</source>
        <translation>Keep the window size for next time.</translation>
    </message>
    <message>
        <source>カードの操作項目を表示する。</source>
        <translation>Show the card operations.</translation>
    </message>
    <message>
        <source>操作方法を表示する。</source>
        <translation>Show how to operate.</translation>
    </message>
    <message>
        <source>終了時に結果を保存する。</source>
        <translation>Save the results on exit.</translation>
    </message>
    <message>
        <source>カード移動表示，効果音有効</source>
        <translation>Show card movement, play sound effects</translation>
    </message>
    <message>
        <source>結果を 結果.HTM に出力する。</source>
        <translation>Write the results to 結果.HTM.</translation>
    </message>
    <message>
        <source>背景画像をストレッチする。</source>
        <translation>Stretch the background picture.</translation>
    </message>
    <message>
        <source>カード位置自動調整</source>
        <translation>Adjust card positions automatically</translation>
    </message>
    <message>
        <source>カード動作遅延</source>
        <translation>Card motion delay</translation>
    </message>
    <message>
        <source>シャッフル動作遅延</source>
        <translation>Shuffle motion delay</translation>
    </message>
    <message>
        <source>カード移動フレーム数</source>
        <translation>Card movement frames</translation>
    </message>
    <message>
        <source>シャッフル終了時間（秒）</source>
        <translation>Shuffle stop time (seconds)</translation>
    </message>
    <message>
        <source>MAX 100000000</source>
        <translation>Max. 100000000</translation>
    </message>
    <message>
        <source>MAX 1000</source>
        <translation>Max. 1000</translation>
    </message>
    <message>
        <source>MAX 600（10分）</source>
        <translation>Max. 600 (10 minutes)</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>元の速さ</source>
        <translation>Original speed</translation>
    </message>
    <message>
        <source>カードが動くときの一コマごとの待ち（回数）。大きいほどゆっくり動きます。「元の速さ」で使われます。</source>
        <translation>The wait (a count) for each frame as a card moves. The larger, the slower the cards move. Used with “Original speed”.</translation>
    </message>
    <message>
        <source>シャッフルの動きの一コマごとの待ち（回数）。大きいほどゆっくりになります。</source>
        <translation>The wait (a count) for each frame of the shuffle. The larger, the slower it is.</translation>
    </message>
    <message>
        <source>カードが一回動くときのコマ数。大きいほどなめらかで、ゆっくりになります。</source>
        <translation>The number of frames in one card movement. The larger, the smoother and slower it is.</translation>
    </message>
    <message>
        <source>シャッフルが自動で止まるまでの秒数（小数も可）。</source>
        <translation>The seconds until the shuffle stops by itself (fractions allowed).</translation>
    </message>
    <message>
        <source>使用デッキ</source>
        <translation>Deck in use</translation>
    </message>
    <message>
        <source>デッキ%1</source>
        <translation>Deck %1</translation>
    </message>
    <message>
        <source>デッキを選ぶ…</source>
        <translation>Choose Deck…</translation>
    </message>
    <message>
        <source>カードの速さ</source>
        <translation>Card speed</translation>
    </message>
    <message>
        <source>動きを減らす（カードはすべらずに置かれる）</source>
        <translation>Reduce motion (cards are placed without sliding)</translation>
    </message>
    <message>
        <source>起動時のメッセージ</source>
        <translation>Start-up message</translation>
    </message>
    <message>
        <source>使用中: %1</source>
        <translation>In use: %1</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>自動（システムの言語）</source>
        <extracomment>The interface language follows the user&apos;s locale.</extracomment>
        <translation>Automatic (the system&apos;s language)</translation>
    </message>
    <message>
        <source>次に起動したときから、この言語で表示します。</source>
        <translation>The program speaks this language from its next start.</translation>
    </message>
    <message>
        <source>日本語</source>
        <extracomment>Japanese named in Japanese in every translation, so a reader of Japanese finds it.</extracomment>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>quillory::SettingsScreenPage</name>
    <message>
        <source>画面背景色</source>
        <translation>Screen background colour</translation>
    </message>
    <message>
        <source>ラベル（&#x3000;文字色&#x3000;）</source>
        <translation>Labels (text colour)</translation>
    </message>
    <message>
        <source>ラベル（&#x3000;背景色&#x3000;）</source>
        <translation>Labels (background colour)</translation>
    </message>
    <message>
        <source>カード名称（&#x3000;文字色&#x3000;）</source>
        <translation>Card names (text colour)</translation>
    </message>
    <message>
        <source>カード名称（&#x3000;背景色&#x3000;）</source>
        <translation>Card names (background colour)</translation>
    </message>
    <message>
        <source>メッセージ（&#x3000;文字色&#x3000;）</source>
        <translation>Message (text colour)</translation>
    </message>
    <message>
        <source>メッセージ（&#x3000;背景色&#x3000;）</source>
        <translation>Message (background colour)</translation>
    </message>
    <message>
        <source>操作表示（&#x3000;文字色&#x3000;）</source>
        <translation>Operation display (text colour)</translation>
    </message>
    <message>
        <source>操作表示（&#x3000;背景色&#x3000;）</source>
        <translation>Operation display (background colour)</translation>
    </message>
    <message>
        <source>操作説明表示（&#x3000;文字色&#x3000;）</source>
        <translation>Operation help (text colour)</translation>
    </message>
    <message>
        <source>操作説明表示（&#x3000;背景色&#x3000;）</source>
        <translation>Operation help (background colour)</translation>
    </message>
    <message>
        <source>ライン色</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>意味表示上バー（&#x3000;文字色&#x3000;）</source>
        <translation>Meaning upper bar (text colour)</translation>
    </message>
    <message>
        <source>意味表示上バー（&#x3000;背景色&#x3000;）</source>
        <translation>Meaning upper bar (background colour)</translation>
    </message>
    <message>
        <source>意味表示下バー（&#x3000;文字色&#x3000;）</source>
        <translation>Meaning lower bar (text colour)</translation>
    </message>
    <message>
        <source>意味表示下バー（&#x3000;背景色&#x3000;）</source>
        <translation>Meaning lower bar (background colour)</translation>
    </message>
    <message>
        <source>意味表示パネル背景色</source>
        <translation>Meaning panel background colour</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;ラベル文字色&#x3000;）</source>
        <translation>Meaning panel (label text colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;ラベル背景色&#x3000;）</source>
        <translation>Meaning panel (label background colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;カード名称／文字色&#x3000;）</source>
        <translation>Meaning panel (card name / text colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;カード名称／背景色&#x3000;）</source>
        <translation>Meaning panel (card name / background colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;正逆／文字色&#x3000;）</source>
        <translation>Meaning panel (upright/reversed / text colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;正逆／背景色&#x3000;）</source>
        <translation>Meaning panel (upright/reversed / background colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;意味／文字色&#x3000;）</source>
        <translation>Meaning panel (meaning / text colour)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;意味／背景色&#x3000;）</source>
        <translation>Meaning panel (meaning / background colour)</translation>
    </message>
    <message>
        <source>上下バーボタン（&#x3000;通常時／文字色&#x3000;）</source>
        <translation>Bar buttons (normal / text colour)</translation>
    </message>
    <message>
        <source>上下バーボタン（&#x3000;通常時／背景色&#x3000;）</source>
        <translation>Bar buttons (normal / background colour)</translation>
    </message>
    <message>
        <source>上下バーボタン（&#x3000;選択時／文字色&#x3000;）</source>
        <translation>Bar buttons (selected / text colour)</translation>
    </message>
    <message>
        <source>上下バーボタン（&#x3000;選択時／背景色&#x3000;）</source>
        <translation>Bar buttons (selected / background colour)</translation>
    </message>
    <message>
        <source>共通</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>カード名称</source>
        <translation>Card names</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>操作表示</source>
        <translation>Operation display</translation>
    </message>
    <message>
        <source>操作説明表示</source>
        <translation>Operation help</translation>
    </message>
    <message>
        <source>意味表示上バー</source>
        <translation>Meaning upper bar</translation>
    </message>
    <message>
        <source>意味表示下バー</source>
        <translation>Meaning lower bar</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;ラベル&#x3000;）</source>
        <translation>Meaning panel (label)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;カード名称&#x3000;）</source>
        <translation>Meaning panel (card name)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;正逆&#x3000;）</source>
        <translation>Meaning panel (upright/reversed)</translation>
    </message>
    <message>
        <source>意味表示パネル（&#x3000;意味&#x3000;）</source>
        <translation>Meaning panel (meaning)</translation>
    </message>
    <message>
        <source>上バー（&#x3000;スプレッド名称&#x3000;）</source>
        <translation>Upper bar (spread name)</translation>
    </message>
    <message>
        <source>下バー（&#x3000;操作表示&#x3000;）</source>
        <translation>Lower bar (operation display)</translation>
    </message>
    <message>
        <source>起動時のメッセージ</source>
        <translation>Start-up message</translation>
    </message>
    <message>
        <source>カード設定（意味編集）</source>
        <translation>Card Settings (meaning editor)</translation>
    </message>
    <message>
        <source>結果一覧表示</source>
        <translation>Results list</translation>
    </message>
    <message>
        <source>スプレッド説明</source>
        <translation>Spread description</translation>
    </message>
    <message>
        <source>色設定</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>フォント設定</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>現在のフォント</source>
        <translation>Current font</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>テスト文字</source>
        <translation>Sample text</translation>
    </message>
    <message>
        <source>透明色</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>反転色</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>色 </source>
        <translation>Colour </translation>
    </message>
    <message>
        <source>UP</source>
        <translation>UP</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DOWN</translation>
    </message>
    <message>
        <source>フォント調査</source>
        <translation>Find fonts</translation>
    </message>
    <message>
        <source>テスト文字&#x3000;ABC.abc</source>
        <translation>Sample text ABC.abc</translation>
    </message>
</context>
<context>
    <name>quillory::SettingsSpreadPage</name>
    <message>
        <source>変更禁止</source>
        <translation>Protect</translation>
    </message>
    <message>
        <source>変更可能／更新</source>
        <translation>Unprotect / Update</translation>
    </message>
    <message>
        <source>ファイル消去</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>スプレッド調査</source>
        <translation>Scan spreads</translation>
    </message>
    <message>
        <source>1 ～ 50</source>
        <translation>1–50</translation>
    </message>
    <message>
        <source>51 ～ 100</source>
        <translation>51–100</translation>
    </message>
    <message>
        <source>101 ～ 150</source>
        <translation>101–150</translation>
    </message>
    <message>
        <source>151 ～ 200</source>
        <translation>151–200</translation>
    </message>
    <message>
        <source>201 ～ 250</source>
        <translation>201–250</translation>
    </message>
    <message>
        <source>コピー実行</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>コピー元</source>
        <translation>Copy from</translation>
    </message>
    <message>
        <source>コピー先</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>スプレッド名称</source>
        <translation>Spread name</translation>
    </message>
    <message>
        <source>ファイルの存在を確認できません。</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>は変更禁止になっています。削除してよろしいですか？</source>
        <translation> is protected from changes. Delete it anyway?</translation>
    </message>
    <message>
        <source>を削除します。よろしいですか？</source>
        <translation> will be deleted. Continue?</translation>
    </message>
    <message>
        <source>ファイルを削除できませんでした。<byte value="xd"/>
</source>
        <translation>The file could not be deleted.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
ファイルの属性が読み取り専用になっていない事を確認して下さい。</source>
        <translation><byte value="xd"/>
Please check that the file is not set to read-only.</translation>
    </message>
    <message>
        <source>コピー元のファイルが存在しません。</source>
        <translation>The file to copy from does not exist.</translation>
    </message>
    <message>
        <source>コピー先のファイルを指定してください。</source>
        <translation>Please choose where to copy to.</translation>
    </message>
    <message>
        <source>は変更禁止になっています。コピーしてよろしいですか？</source>
        <translation> is protected from changes. Copy over it anyway?</translation>
    </message>
    <message>
        <source>に上書きコピーします。</source>
        <translation>, replacing it. </translation>
    </message>
    <message>
        <source>にコピーします。</source>
        <translation>. </translation>
    </message>
    <message>
        <source> を </source>
        <translation> will be copied to </translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Continue?</translation>
    </message>
</context>
<context>
    <name>quillory::SettingsWindow</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>画面設定</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>ﾊﾟﾗﾒｰﾀ設定</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>ｽﾌﾟﾚｯﾄﾞ登録</source>
        <translation>Spreads</translation>
    </message>
    <message>
        <source>基本設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>設定ファイル [ %1 ] に書き込めませんでした。カードの速さは今回だけ使われます。</source>
        <translation>The settings file [ %1 ] could not be written. The card speed applies to this session only.</translation>
    </message>
    <message>
        <source>設定ファイル [ %1 ] に書き込めませんでした。表示言語は変わりません。</source>
        <translation>The settings file [ %1 ] could not be written. The language stays as it is.</translation>
    </message>
    <message>
        <source>表示言語は次に起動したときから変わります。</source>
        <translation>The new language is used from the next start.</translation>
    </message>
</context>
<context>
    <name>quillory::SpreadDesigner</name>
    <message>
        <source>スロット</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>スプレッド名</source>
        <translation>Spread name</translation>
    </message>
    <message>
        <source>空きスロットにコピー</source>
        <translation>Copy to a free slot</translation>
    </message>
    <message>
        <source>カードのクリックを案内する</source>
        <translation>Show a hint when a card must be clicked</translation>
    </message>
    <message>
        <source>カードのクリックを待つところで、書かれたメッセージがなければ、テーブルに案内を出します。</source>
        <translation>Where the spread waits for a card to be clicked and no message of its own is written, a hint is shown on the table.</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>デッキ</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>試す</source>
        <translation>Try it</translation>
    </message>
    <message>
        <source>保存して、テーブルで試します。スプレッド作成（Ctrl+E）でこの画面に戻ります。</source>
        <translation>Saves the spread and tries it on the table. Spread Designer (Ctrl+E) brings you back here.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>案内の設定を quillory.ini に書き込めませんでした。</source>
        <translation>The hint setting could not be written to quillory.ini.</translation>
    </message>
    <message>
        <source>選んだ位置</source>
        <translation>Selected position</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>横置</source>
        <translation>Sideways</translation>
    </message>
    <message>
        <source>読み方</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>正逆を区別してリーディング</source>
        <translation>Read upright and reversed</translation>
    </message>
    <message>
        <source>正位置としてリーディング</source>
        <translation>Always read upright</translation>
    </message>
    <message>
        <source>逆位置としてリーディング</source>
        <translation>Always read reversed</translation>
    </message>
    <message>
        <source>開かず、読まない</source>
        <translation>Leave face down, not read</translation>
    </message>
    <message>
        <source>意味札にする</source>
        <translation>Use as meaning card</translation>
    </message>
    <message>
        <source>上</source>
        <extracomment>Where a position&apos;s label sits beside its card.</extracomment>
        <translation>Above</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ラベルを%1に</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <source>ラベルの場所</source>
        <translation>Label position</translation>
    </message>
    <message>
        <source>位置を削除</source>
        <translation>Remove position</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>開始時にメッセージを表示</source>
        <translation>Show the message at the start</translation>
    </message>
    <message>
        <source>開始時にカードを並べる</source>
        <translation>Lay out the cards at the start</translation>
    </message>
    <message>
        <source>開始時の背景</source>
        <translation>Background at the start</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>背景画像%1（BACK%2）</source>
        <translation>Background %1 (BACK%2)</translation>
    </message>
    <message>
        <source>グリッドに合わせる</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>線を引く</source>
        <translation>Draw lines</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>空いた所をクリックで位置を追加、ドラッグで移動、矢印キーで少しずつ移動、Deleteで削除。Shiftを押しながら二つの位置をクリックすると線で結びます。</source>
        <translation>Click an empty spot to add a position, drag to move it, use the arrow keys to nudge it and Delete to remove it. Shift-click two positions to join them with a line.</translation>
    </message>
    <message>
        <source>番号の変更</source>
        <translation>Change number</translation>
    </message>
    <message>
        <source>開かない位置</source>
        <translation>Face-down position</translation>
    </message>
    <message>
        <source>意味札</source>
        <translation>Meaning card</translation>
    </message>
    <message>
        <source>位置の削除</source>
        <translation>Remove position</translation>
    </message>
    <message>
        <source>開始時のメッセージ</source>
        <translation>Message at the start</translation>
    </message>
    <message>
        <source>開始時の配置</source>
        <translation>Layout at the start</translation>
    </message>
    <message>
        <source>１項</source>
        <translation>Part 1</translation>
    </message>
    <message>
        <source>２項</source>
        <translation>Part 2</translation>
    </message>
    <message>
        <source>テンプレート</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>手順に名前のないコードがあるため、テンプレートを作れません。</source>
        <translation>The steps include a code without a name, so no template can be made.</translation>
    </message>
    <message>
        <source>２項をテンプレートで置き換えます。よろしいですか？</source>
        <translation>Part 2 will be replaced with the template. Continue?</translation>
    </message>
    <message>
        <source>スプレッドが変更されています。保存しますか？</source>
        <translation>The spread has been changed. Save it?</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>空いているスロットがありません。</source>
        <translation>There is no free slot.</translation>
    </message>
    <message>
        <source>スロットが選ばれていません。</source>
        <translation>No slot is selected.</translation>
    </message>
    <message>
        <source>%1は変更禁止になっています。保存できません。</source>
        <translation>%1 is protected and cannot be saved.</translation>
    </message>
    <message>
        <source>手順%1: </source>
        <translation>Step %1: </translation>
    </message>
    <message>
        <source>このスプレッドには次の問題があります。<byte value="xd"/>
</source>
        <translation>This spread has the following problems:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
このまま保存しますか？</source>
        <translation><byte value="xd"/>
Save it anyway?</translation>
    </message>
    <message>
        <source>スロット %1「%2」を保存しました（%3）</source>
        <translation>Saved slot %1 “%2” (%3)</translation>
    </message>
    <message>
        <source>元のページ（%1 ～ %2）に戻る</source>
        <translation>Back to the page you were on (%1–%2)</translation>
    </message>
    <message>
        <source>（変更禁止）</source>
        <translation> (protected)</translation>
    </message>
    <message>
        <source>（空き）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>配置 %1 か所・デッキ %2 枚・手順 %3</source>
        <translation>%1 positions · %2 cards in the deck · %3 steps</translation>
    </message>
    <message>
        <source>変更禁止のスロットです（読むだけ）。  </source>
        <translation>This slot is protected (read only).  </translation>
    </message>
    <message>
        <source>スプレッド作成 - %1: %2</source>
        <translation>Spread Designer - %1: %2</translation>
    </message>
</context>
<context>
    <name>quillory::SpreadListWindow</name>
    <message>
        <source>1 ～ 50</source>
        <translation>1–50</translation>
    </message>
    <message>
        <source>51 ～ 100</source>
        <translation>51–100</translation>
    </message>
    <message>
        <source>101 ～ 150</source>
        <translation>101–150</translation>
    </message>
    <message>
        <source>151 ～ 200</source>
        <translation>151–200</translation>
    </message>
    <message>
        <source>201 ～ 250</source>
        <translation>201–250</translation>
    </message>
    <message>
        <source>スプレッド一覧選択</source>
        <translation>Choose a Spread</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quillory::StatisticsWindow</name>
    <message>
        <source>タロット</source>
        <translation>Tarot</translation>
    </message>
    <message>
        <source>ルーン</source>
        <translation>Runes</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>逆位置の割合</source>
        <translation>Share of reversed cards</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>正位置</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>逆位置</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>区分</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>枚数</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>割合</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>大アルカナとスート</source>
        <translation>Major Arcana and suits</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>占いの数</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>月ごと</source>
        <translation>By month</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1のグラフ</source>
        <translation>%1 chart</translation>
    </message>
    <message>
        <source>%1の表</source>
        <translation>%1 table</translation>
    </message>
    <message>
        <source>該当する占いはありません。</source>
        <translation>No readings match.</translation>
    </message>
    <message>
        <source>%1：カードなし</source>
        <translation>%1: no cards</translation>
    </message>
    <message>
        <source>%1：%2枚のうち逆位置 %3枚（%4）</source>
        <translation>%1: %3 of %2 cards reversed (%4)</translation>
    </message>
    <message>
        <source>占いの数：%1件
</source>
        <translation>Readings: %1
</translation>
    </message>
    <message>
        <source>よく出たカード（上位%1枚）</source>
        <translation>Most frequent cards (top %1)</translation>
    </message>
    <message>
        <source>出たカード</source>
        <translation>Cards drawn</translation>
    </message>
    <message>
        <source>条件に合うカードの記録はありません。</source>
        <translation>No cards match the filter.</translation>
    </message>
    <message>
        <source>カードの記録はまだありません。</source>
        <translation>No cards have been recorded yet.</translation>
    </message>
    <message>
        <source>大アルカナとスートの割合</source>
        <translation>Major Arcana and suits</translation>
    </message>
    <message>
        <source>条件に合うタロットの記録はありません。</source>
        <translation>No tarot readings match the filter.</translation>
    </message>
    <message>
        <source>タロットの記録はまだありません。</source>
        <translation>No tarot readings have been recorded yet.</translation>
    </message>
    <message>
        <source>月ごとの占いの数</source>
        <translation>Readings per month</translation>
    </message>
    <message>
        <source>条件に合う占いの記録はありません。</source>
        <translation>No readings match the filter.</translation>
    </message>
    <message>
        <source>占いの記録はまだありません。</source>
        <translation>No readings have been recorded yet.</translation>
    </message>
    <message>
        <source>出たルーン</source>
        <translation>Runes drawn</translation>
    </message>
    <message>
        <source>条件に合うルーンの記録はありません。</source>
        <translation>No rune readings match the filter.</translation>
    </message>
    <message>
        <source>ルーンの記録はまだありません。</source>
        <translation>No rune readings have been recorded yet.</translation>
    </message>
</context>
<context>
    <name>quillory::StepListEditor</name>
    <message>
        <source>0: 意味パネル（正位置か逆位置の意味）</source>
        <translation>0: Meaning panel (upright or reversed meaning)</translation>
    </message>
    <message>
        <source>1: 上下の帯（正位置と逆位置の意味）</source>
        <translation>1: Top and bottom bars (upright and reversed meanings)</translation>
    </message>
    <message>
        <source>2: 上の帯（読む向きの意味）</source>
        <translation>2: Top bar (meaning as the card lies)</translation>
    </message>
    <message>
        <source>3: 下の帯（読む向きの意味）</source>
        <translation>3: Bottom bar (meaning as the card lies)</translation>
    </message>
    <message>
        <source>4: 意味パネル（共通の意味）</source>
        <translation>4: Meaning panel (common meaning)</translation>
    </message>
    <message>
        <source>5: 上の帯（共通の意味）</source>
        <translation>5: Top bar (common meaning)</translation>
    </message>
    <message>
        <source>6: 下の帯（共通の意味）</source>
        <translation>6: Bottom bar (common meaning)</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>追加する手順</source>
        <translation>Step to add</translation>
    </message>
    <message>
        <source>手順のひな型</source>
        <translation>Step template</translation>
    </message>
    <message>
        <source>意味の表示</source>
        <translation>Meaning display</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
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
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>ひな型を使う</source>
        <translation>Use template</translation>
    </message>
    <message>
        <source>ひな型</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>手順の追加</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>手順の削除</source>
        <translation>Remove step</translation>
    </message>
    <message>
        <source>手順の並べ替え</source>
        <translation>Reorder steps</translation>
    </message>
    <message>
        <source>ひな型の手順</source>
        <translation>Template steps</translation>
    </message>
</context>
<context>
    <name>quillory::StepRunner</name>
    <message>
        <source>次へ</source>
        <extracomment>The button that moves a reading on to its next step.</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>占いは終わりました。</source>
        <translation>The reading is over.</translation>
    </message>
    <message>
        <source>「次へ」で最初の画面に戻ります。</source>
        <translation>Press “Next” to return to the first screen.</translation>
    </message>
    <message>
        <source>「次へ」でもう一度占います。</source>
        <translation>Press “Next” to read again.</translation>
    </message>
    <message>
        <source>「次へ」で手順のはじめに戻ります。</source>
        <translation>Press “Next” to go back to the start of the steps.</translation>
    </message>
    <message>
        <source>もう一度占うときは、スプレッドを選んでください。</source>
        <translation>To read again, choose a spread.</translation>
    </message>
</context>
<context>
    <name>quillory::TableScene</name>
    <message>
        <source>ラベル</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>スプレッド一覧</source>
        <translation>Spread list</translation>
    </message>
    <message>
        <source>メニュー切り替え</source>
        <translation>Switch menu row</translation>
    </message>
</context>
<context>
    <name>quillory::VersionWindow</name>
    <message>
        <source>この版: Quillory %1</source>
        <translation>This build: Quillory %1</translation>
    </message>
</context>
</TS>
