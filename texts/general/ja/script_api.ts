<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="CustomizingClipboardService_message_generic_content_copied_to_clipboard"><translation>クリップボードにコピーしました</translation></message>
    <message id="CustomizingClipboardService_message_specific_content_copied_to_clipboard"><translation>{0} をクリップボードにコピーしました</translation></message>
    <message id="WebServiceCancelButton"><translation>キャンセル</translation></message>
    <message id="WebServiceLoadingContent"><translation>コンテンツを読み込んでいます</translation></message>
</context>
</TS>
