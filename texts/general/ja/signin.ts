<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>申し訳ありませんが、ログインできませんでした。問題が解決しない場合は、サポートにお問い合わせのうえ、診断レポートをお送りください。</translation></message>
    <message id="EnvironmentNotFound"><translation>選択した環境 ({0}) にアクセスできなくなりました。環境が削除されたか、アクセス権限が取り消されています。ログアウトするか、システム管理者にアクセスの復元を依頼してください。</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>複数の環境を利用できるように、ハブサーバーが変更されました。ログアウトしてから、もう一度ログインしてください。</translation></message>
    <message id="SslPolicyErrors"><translation>サーバーとの安全な接続を確立できませんでした。SSL インスペクションが有効な場合は、必要なサービスに対して無効にしてください。&#13;&#10;&#13;&#10;信頼されていないルート証明書の名前: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>申し訳ありません。サーバーに問題が発生しているようです。しばらくしてからもう一度お試しください。&#13;&#10;問題が解決しない場合は、サポートにお問い合わせください。</translation></message>
    <message id="CorrectTimeOnDevice"><translation>デバイスのシステム時刻が正しく設定されていない可能性があります。時刻を修正するか、時刻の自動設定をオンにしてください。</translation></message>
    <message id="Unknown_Error"><translation>予期しないエラーが発生しました</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>選択したバックエンドは TAMBREL 用に完全には構成されていません。</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>現在、別のユーザーではログインできません。{0} でログインしてください。</translation></message>
    <message id="ReloginHeader"><translation>認証の有効期限が切れました</translation></message>
    <message id="ReloginDescription"><translation>前回使用したログイン情報 ({0}) で、もう一度ログインしてください</translation></message>
    <message id="Relogin"><translation>再ログイン</translation></message>
    <message id="InfrastructureChange"><translation>インフラストラクチャの変更</translation></message>
    <message id="SignInReturnToApplication"><translation>サインインは Tambrel で続行されます。このページは閉じてかまいません。</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>サインインサービスは持続するサインインを発行しませんでした。Tambrel を起動するたびにサインインし直す必要があります。管理者は Tambrel のリフレッシュトークンを有効にできます。</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>サインインサービスがこのアカウントのアクセスを拒否しました。Tambrel を使用できるか管理者に確認してください。</translation></message>
    <message id="SignInRefused_ServerError"><translation>サインインサービスで内部エラーが発生しました。しばらくしてからもう一度お試しください。</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>サインインサービスが混雑しているか、メンテナンス中です。数分後にもう一度お試しください。</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>サインインサービスは現在の設定では Tambrel を受け付けません。管理者に連絡してください。</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>サインインサービスのページでもう一度サインインする必要があります。ボタンを押してログイン情報を入力してください。</translation></message>
    <message id="SignInRefused_Other"><translation>サインインサービスがサインインを拒否しました（「{0}」）。管理者に連絡してください。</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>サインインページに接続できません</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>サインインサービスが応答しませんでした（{0}）。デバイスの接続を確認してもう一度お試しください。接続に問題がない場合は、サービスが一時的に停止している可能性があります。</translation></message>
</context>
</TS>
