<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>変更のクリーンアップ</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>変更のクリーンアップに失敗しました。{0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>もう一度試します</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>すべての変更を削除しました。</translation></message>
</context>
</TS>
