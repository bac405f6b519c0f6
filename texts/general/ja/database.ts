<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>データの変更がまだすべてサーバーに送信されていません。ログアウトすると、これらのデータは失われます。</translation></message>
    <message id="Login_OldData_Details"><translation>アプリのローカルストレージでまれな問題が発生しました。アプリを再起動して、もう一度ログインしてください。問題が解決しない場合は、アプリを再インストールしてからログインしてください。</translation></message>
</context>
</TS>
