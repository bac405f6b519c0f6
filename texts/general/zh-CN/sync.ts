<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>清理更改</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>清理更改失败。{0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>我会再试一次</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>已成功删除所有更改。</translation></message>
</context>
</TS>
