<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="PrivacyPolicy_Text"><translation>&lt;html&gt;&lt;head&gt;#htmlHeadContent#&lt;style&gt;html, body { background: black !important; } body { color: #939598 !important; font-family: 'fontMedium' !important; padding: 10px !important; } h1 { color: white; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;h1 class="headline1"&gt;Privacy Policy&lt;/h1&gt;
&lt;p class="smallText"&gt;Tambrel is the client with which you do your field-service work. This page says which data it keeps and where it sends them.&lt;/p&gt;
&lt;p class="smallText"&gt;&lt;b&gt;Your sign-in.&lt;/b&gt; When you sign in, the client keeps your user name, the environment that you chose and the tokens of your sign-in in your desktop's keyring, or in a file that only you can read where the installation asks for one. It needs them to reach the hub server on your behalf, also after a restart.&lt;/p&gt;
&lt;p class="smallText"&gt;&lt;b&gt;Your work.&lt;/b&gt; The records that your organization's hub server sends to the client, and the changes that you make to them, are stored in a database on this device, so that you can work without a network. Your changes go to your organization's hub server, and to no one else, with the next synchronization.&lt;/p&gt;
&lt;p class="smallText"&gt;&lt;b&gt;Logs.&lt;/b&gt; The client writes a log of what it does on this device. A log never contains your password or your tokens. It leaves the device only when you send it yourself.&lt;/p&gt;
&lt;p class="smallText"&gt;&lt;b&gt;Web pages.&lt;/b&gt; Pages of your organization that the client opens receive the cookies of your sign-in, so that they know you as the client does.&lt;/p&gt;
&lt;p class="smallText"&gt;&lt;b&gt;Logging out&lt;/b&gt; removes your sign-in, the customization package, the database with its records and every change that the hub server has not yet received, after asking you when such changes exist.&lt;/p&gt;
&lt;p class="smallText"&gt;Your organization runs the hub server and decides what it does with your data; ask it about its own policy. For questions about this client, write to &lt;a href="mailto:privacy@tambrel.example"&gt;privacy@tambrel.example&lt;/a&gt;.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation></message>
</context>
</TS>
