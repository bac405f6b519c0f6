/*
 * Renders the pages of the sign-in flow from templates in the source. Each public function
 * prepares its inner markup and hands it to Page, which sets it into a common frame and encodes
 * the result as UTF-8. Page escapes the title and the text but inserts the markup as it is, so
 * whoever builds markup must escape each value in it first.
 */
#include "devhub/auth/LoginPage.h"

namespace DevHub {
namespace {

using namespace Qt::StringLiterals;

// The dark scheme redefines only the variables, so a colour used in the rules below should be one
// of them. The `min-width: 0` entries let flex and grid items shrink below their content, without
// which a long name would widen the card instead of ending in an ellipsis.
constexpr char Style[] = R"css(
:root { color-scheme: light dark; --page: #f2f5f9; --card: #fff; --text: #17212f; --muted: #5b6878; --line: #dbe1ea;
        --accent: #1560bd; --tint: #e8f0fb; }
@media (prefers-color-scheme: dark) {
    :root { --page: #10151c; --card: #1a222d; --text: #eef2f7; --muted: #9ba8b8; --line: #2f3b4a;
            --accent: #7db3f7; --tint: #20334b; }
}
* { box-sizing: border-box; margin: 0; }
body { min-height: 100vh; display: grid; place-items: center; padding: 24px; background: var(--page);
       color: var(--text); font: 15px/1.45 Inter, system-ui, sans-serif; }
main { width: 100%; max-width: 420px; min-width: 0; padding: 32px; border-radius: 16px; background: var(--card);
       box-shadow: 0 1px 2px #0000000f, 0 12px 32px #00000014; }
header { display: flex; align-items: center; gap: 10px; margin-bottom: 28px; font-size: 18px; font-weight: 600; }
h1 { font-size: 24px; line-height: 1.25; font-weight: 600; letter-spacing: -.01em; margin-bottom: 6px; }
p, small, footer { color: var(--muted); }
form { display: grid; gap: 10px; margin-top: 24px; }
button { display: flex; align-items: center; gap: 14px; min-width: 0; padding: 12px 14px; border-radius: 12px;
         border: 1px solid var(--line); background: none; color: inherit; font: inherit; text-align: left;
         cursor: pointer; transition: background .12s, border-color .12s; }
button:hover { background: var(--tint); border-color: var(--accent); }
button:focus-visible { outline: 2px solid var(--accent); outline-offset: -1px; }
button::after { content: ""; flex: none; width: 8px; height: 8px; margin-right: 4px; transform: rotate(45deg);
                border: solid var(--muted); border-width: 2px 2px 0 0; }
.initials { flex: none; display: grid; place-items: center; width: 42px; height: 42px; border-radius: 50%;
            background: var(--tint); color: var(--accent); font-weight: 600; }
.account { flex: 1; min-width: 0; }
.account > * { display: block; overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }
b { font-weight: 600; }
small, footer { font-size: 13px; }
footer { margin-top: 24px; padding-top: 16px; border-top: 1px solid var(--line); }
@media (max-width: 440px) {
    body { place-items: start center; padding: 0; background: var(--card); }
    main { padding: 32px 20px; box-shadow: none; }
}
)css";

// %1 serves as both the window title and the heading, and %4 takes finished markup. The empty data
// icon keeps the browser from requesting a favicon.
constexpr char Frame[] = R"html(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>%1 · Tambrel</title>
<style>%2</style>
<main>
<header>
<svg width="32" height="32" viewBox="0 0 32 32" aria-hidden="true"><rect width="32" height="32" rx="8" fill="#1560bd"/>
<path d="M9 10.5h14M16 10.5V23" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/></svg>
Tambrel
</header>
<h1>%1</h1>
<p>%3</p>
%4
</main>
</html>
)html";

// A form sends only the button that was pressed, so exactly one `user` value arrives. %2 sits
// inside the tag, so it can add an attribute.
constexpr char AccountButton[] = R"html(<button id="%1" name="user" value="%1"%2>
<span class="initials" aria-hidden="true">%3</span><span class="account"><b>%4</b> <small>%5</small></span>
</button>
)html";

// Without an action the form posts to the address of the page itself, query string included, so
// the parameters that led here come back along with the choice.
constexpr char AccountForm[] = R"html(<form method="post">
%1</form>
<footer>This backend runs on your own machine, with sample data. Its accounts need no password.</footer>)html";

Response Page(int status, const QString& title, const QString& text, const QString& markup) {
    // The arg() overload with several arguments replaces all markers in one pass. A "%1" inside a
    // title or a user's name therefore stays as it is, and so do the percent signs in the style
    // sheet.
    const QString html = QString(Frame).arg(title.toHtmlEscaped(), Style, text.toHtmlEscaped(), markup);
    return Response::Bytes(status, html.toUtf8(), "text/html; charset=utf-8");
}

} // namespace

Response LoginPage(const QList<User>& users) {
    QString buttons;
    for (const User& user : users) {
        // `buttons` is still empty only for the first user, so just one button gets the autofocus.
        // Initials are cut before they are escaped: the other way round, a name that starts with
        // "<" would be cut to a bare "&".
        buttons += QString(AccountButton)
                       .arg(user.Id.toHtmlEscaped(), buttons.isEmpty() ? u" autofocus"_s : QString(),
                            (user.GivenName.left(1) + user.FamilyName.left(1)).toHtmlEscaped(),
                            (user.GivenName + u' ' + user.FamilyName).toHtmlEscaped(), user.Username.toHtmlEscaped());
    }
    return Page(200, "Sign in", "Choose an account to start your day.", QString(AccountForm).arg(buttons));
}

// Escaping covers double quotes too, so no name, value or target can end its attribute early.
Response FormPostPage(const QString& target, const Parameters& fields) {
    QString inputs;
    for (const auto& [name, value] : fields.asKeyValueRange())
        inputs +=
            u"<input type=\"hidden\" name=\"%1\" value=\"%2\">\n"_s.arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    // The script stands after the form because the form must exist when it runs. The button is
    // there for browsers without scripts, and having no name, it adds no field to the post.
    const QString form = u"<form method=\"post\" action=\"%1\">\n%2<button type=\"submit\">Continue</button></form>\n"
                         "<script>document.forms[0].submit()</script>"_s.arg(target.toHtmlEscaped(), inputs);
    return Page(200, "Signing in", "Your browser takes you back to the app.", form);
}

// With empty markup the frame shows just the heading and the text.
Response MessagePage(int status, const QString& title, const QString& text) {
    return Page(status, title, text, {});
}

} // namespace DevHub
