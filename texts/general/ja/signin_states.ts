<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="LoginNoConnectionMessage"><translation>サーバーに接続できません</translation></message>
    <message id="LoginGenericErrorMessage"><translation>サーバーに接続できません。インターネット接続を確認してください。&#13;&#10;問題が解決しない場合は、サポートにお問い合わせください。</translation></message>
    <message id="Retry"><translation>再試行</translation></message>
    <message id="Login_OldData_Title"><translation>操作が必要です</translation></message>
    <message id="FatalErrorState_Header"><translation>予期しないエラー</translation></message>
    <message id="FatalErrorState_Description"><translation>予期しないエラーが発生しました。</translation></message>
    <message id="SignIn_AuthServerAddressUnusable"><translation>{0} で指定されたサインイン サービスのアドレスは使用できません: "{1}"。管理者に修正を依頼してください。</translation></message>
    <message id="SignIn_AuthServerAddressMissing"><translation>サインイン サービスのアドレスが設定されていません: {0} がありません。管理者に設定を依頼してください。</translation></message>
    <message id="SignIn_SecureStoreUnusable"><translation>サインインしたユーザーを保持するストレージを使用できません。{0}</translation></message>
    <message id="Logout"><translation>ログアウト</translation></message>
    <message id="LoggedInUserInfo_Offline_Dialog_Text"><translation>オフラインか、サーバーを利用できません。ログアウトすると、オンラインに戻るかサーバーが再び利用できるようになるまで、ログインできません。</translation></message>
</context>
</TS>
