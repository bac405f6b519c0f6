<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="SearchCategory_Default_Caption"><translation>その他</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>{0} 件見つかりました</translation></message>
    <message id="SearchCharatersTooFew"><translation>検索語ごとに 3 文字以上入力してください。&#13;&#10; &#13;&#10;有効な組み合わせ:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;無効な組み合わせ:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>入力フィールドでバーコードを使用中に問題が発生しました。</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>エラー: 一部の項目が表示されていません</translation></message>
</context>
</TS>
