<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>結果なし</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>すべて表示</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>さらに表示</translation></message>
    <message id="AutoCompleteEdit_View"><translation>表示</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>使用: </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>オプションを選択してください</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>オプションが見つかりません</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>説明</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>検索タグ</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>選択</translation></message>
    <message id="Of"><translation>/</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>選択肢の読み込み中にエラーが発生しました。</translation></message>
</context>
</TS>
