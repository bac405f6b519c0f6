/*
 * Answers the portal's pages and keeps its sessions and signatures in memory. A browser enters by
 * the front door, which trades a backend token for a random session and sets it as a cookie; the
 * other pages then ask HasSession before they answer. Page puts each body into one HTML frame,
 * whose script fills in and submits the forms of the equipment page. One mutex guards the sessions
 * and the signatures, and it is held only while they are touched.
 */
#include "devhub/portal/WebPortal.h"

#include "devhub/Paths.h"
#include "devhub/auth/AuthService.h"
#include "devhub/auth/Jwt.h"
#include "devhub/auth/LoginPage.h"

#include <QUrl>

namespace DevHub {
namespace {

using namespace Qt::StringLiterals;

// The front door's query has a "sid" too, but that one holds the backend token; the cookie holds
// the portal's own session.
constexpr char SessionCookie[] = "sid";
constexpr char CrmLogin[] = "/?ec=302";

constexpr char Style[] = R"css(
:root { color-scheme: light dark; --page: #f4f6f8; --card: #fff; --text: #1d2733; --muted: #5d6a79; --line: #d7dee6;
        --accent: #0f6e5b; }
@media (prefers-color-scheme: dark) {
    :root { --page: #11161b; --card: #1b232b; --text: #e9eef3; --muted: #9aa7b4; --line: #2e3a46; --accent: #5fc7ae; }
}
* { box-sizing: border-box; }
body { margin: 0; padding: 20px; background: var(--page); color: var(--text); font: 15px/1.5 Inter, sans-serif; }
main { max-width: 640px; margin: 0 auto; padding: 24px; border-radius: 12px; background: var(--card);
       border: 1px solid var(--line); }
h1 { margin: 0 0 4px; font-size: 22px; font-weight: 600; }
p, footer { color: var(--muted); }
form { display: flex; flex-wrap: wrap; gap: 8px; margin: 16px 0; }
input { flex: 1; min-width: 160px; padding: 10px 12px; border: 1px solid var(--line); border-radius: 8px;
        background: none; color: inherit; font: inherit; }
button { padding: 10px 16px; border: 0; border-radius: 8px; background: var(--accent); color: var(--card);
         font: inherit; font-weight: 600; cursor: pointer; }
a { color: var(--accent); }
li { margin: 6px 0; }
footer { margin-top: 20px; padding-top: 12px; border-top: 1px solid var(--line); font-size: 13px; }
)css";

/// %1 the title, %2 the body; the script's functions need the client's host object, which a plain browser lacks. What
/// the page tells goes out even when the page is left at once, as a scan's lookup does.
constexpr char Frame[] = R"html(<!doctype html>
<html lang="en"><head>
<meta charset="utf-8">
<link rel="icon" href="data:,">
<title>%1</title>
<style>%3</style>
<script>
function tell(what, value) { fetch('/portal/seen/' + what + '/' + encodeURIComponent(value), {keepalive: true}); }
window.onHostInitialized = function () {
    tell('host', Object.keys(Host).join(','));
    document.getElementById('host').textContent = 'Opened in Tambrel ' + Host.versionString;
};
function scan() {
    Host.scanBarcode(function (code) {
        tell('scanned', code ? code.Format + ':' + code.Code : 'nothing');
        if (!code) return;
        document.getElementById('serial').value = code.Code;
        document.getElementById('lookup').submit();
    }, ['QR_CODE', 'CODE_128', 'EAN_13']);
}
function sign() {
    Host.openSignaturePad('Equipment handover', 'Technician', function (signature) {
        if (!signature || signature.WasCancelled) return;
        document.getElementById('signature').value = signature.ImageDataUrl;
        document.getElementById('handover').submit();
    });
}
</script></head>
<body><main>
<h1>%1</h1>
%2
<footer id="host">Northwind Field Service portal</footer>
</main></body></html>
)html";

// %1 is the status line, %2 the serial number. The script in the frame finds the forms and inputs
// by the ids "lookup", "serial", "handover" and "signature", so these must change together with
// it.
constexpr char EquipmentBody[] = R"html(<p>%1</p>
<form id="lookup" method="get" action="/portal/equipment">
<input id="serial" name="serial" placeholder="Serial number" value="%2" aria-label="Serial number">
<button type="button" onclick="scan()">Scan label</button>
</form>
<form id="handover" method="post" action="/portal/equipment/handover">
<input type="hidden" id="signature" name="signature">
<button type="button" onclick="sign()">Sign handover</button>
</form>
<ul>
<li><a href="/portal/history">Service history</a></li>
<li><a href="/portal/equipment/manual">Service manual (PDF)</a></li>
<li><a href="tel:+18005550199">Call dispatch</a></li>
</ul>)html";

constexpr char HistoryBody[] = R"html(<p>The last visits to the units of this site.</p>
<ul>
<li>Boiler B-200: annual service, no findings</li>
<li>Heat pump HP-7: filter replaced</li>
</ul>
<p><a href="/portal/equipment">Equipment check</a></p>)html";

/// A one-page PDF that says what it is.
constexpr char Manual[] = "%PDF-1.4\n"
                          "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                          "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                          "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
                          "trailer<</Root 1 0 R>>\n%%EOF\n";

Response Page(int status, const QString& title, const QString& body) {
    // One call with all three arguments replaces the placeholders in a single pass, so a "%1" or
    // "%3" within the body stays as it is. Chained calls would fill it in.
    return Response::Bytes(status, QString::fromLatin1(Frame).arg(title, body, QLatin1String(Style)).toUtf8(),
                           "text/html; charset=utf-8");
}

Response Equipment(const Request& request) {
    const QString serial = request.Query.value("serial").trimmed();
    const QString status = serial.isEmpty()
                               ? u"Scan the label on the unit to look it up."_s
                               : u"Unit %1: in service, next maintenance due in March."_s.arg(serial.toHtmlEscaped());
    // The serial number comes from the query and lands in an attribute, so its quotes have to be
    // escaped as well as its angle brackets. A single call again: a serial number of "%2" is shown
    // as typed.
    return Page(200, u"Equipment check"_s, QString::fromLatin1(EquipmentBody).arg(status, serial.toHtmlEscaped()));
}

/// Passed on as it came, so it must not be able to end the header it goes into.
bool IsLocal(const QString& target) {
    // A carriage return or line feed would end the header line.
    if (std::ranges::any_of(target, [](QChar c) { return c < u' '; }))
        return false;
    const QUrl address(target);
    // "/portal/history" passes, "history" does not. "//host/page" has no scheme and so counts as
    // relative, yet a browser would take it to another host. An absolute address is judged by its
    // host alone, so any port will do.
    return address.isRelative() ? target.startsWith(u'/') && !target.startsWith(u"//")
                                : QStringList{"127.0.0.1", "localhost"}.contains(address.host());
}

} // namespace

std::optional<Response> WebPortal::Handle(const Request& request) {
    // Must come before the session check, as this is where a session begins.
    if (request.Path == Paths::FrontDoor)
        return FrontDoor(request);
    if (!request.Path.startsWith(Paths::Portal))
        return std::nullopt;
    // What the pages tell, for the log.
    if (request.Path.startsWith(Paths::PortalSeen))
        return Response::Empty(204);
    // Asked before the page is known, so without a session even an unknown page below the portal
    // leads to the login.
    if (!HasSession(request))
        return Response::Redirect(CrmLogin);
    // The prefix includes its closing slash, so the names below have none in front.
    const QString page = request.Path.sliced(Paths::Portal.size());
    if (page == u"equipment")
        return Equipment(request);
    // With another method this falls through to the end, as an unknown page does.
    if (page == u"equipment/handover" && request.Method == "POST")
        return Handover(request);
    if (page == u"equipment/manual") {
        return Response::Bytes(200, Manual, "application/pdf")
            .WithHeader("Content-Disposition", R"(attachment; filename="B-200 service manual.pdf")");
    }
    if (page == u"history")
        return Page(200, u"Service history"_s, QString::fromLatin1(HistoryBody));
    return std::nullopt;
}

Response WebPortal::FrontDoor(const Request& request) {
    // Checks the backend token first: without a valid one, the caller learns nothing about the
    // link.
    if (!auth_.BackendTokenOwner(request.Query.value("sid")))
        return Response::Redirect(CrmLogin);
    const QString target = request.Query.value("retURL");
    // Judged before a session is made, so a refused link leaves none behind. A missing target is
    // fine and gives a plain 200 with the cookie.
    if (!target.isEmpty() && !IsLocal(target))
        return MessagePage(400, u"This link leads elsewhere"_s, u"The portal redirects only within this machine."_s);
    const QString session = Jwt::RandomToken();
    {
        // The block ends the lock before the answer is built.
        const std::scoped_lock lock(mutex_);
        sessions_.insert(session);
    }
    Response answer = target.isEmpty() ? Response::Empty(200) : Response::Redirect(target.toUtf8());
    // The path limits the cookie to the portal's pages, HttpOnly hides it from their scripts, and
    // SameSite=Lax keeps it out of posts from other sites.
    return std::move(answer).WithHeader(
        "Set-Cookie",
        u"%1=%2; Path=%3; HttpOnly; SameSite=Lax"_s.arg(SessionCookie, session, Paths::Portal).toLatin1());
}

// Two kinds of session count: one from the front door, or one of the authentication service whose
// owner has the instance type "1".
bool WebPortal::HasSession(const Request& request) const {
    {
        const std::scoped_lock lock(mutex_);
        // Returning from inside the block releases the mutex; if the cookie is unknown, the
        // block's end does so before the authentication service is asked.
        if (sessions_.contains(request.Cookie(SessionCookie)))
            return true;
    }
    const std::optional<User> owner = auth_.SessionOwner(request);
    return owner && owner->InstanceType == u"1";
}

Response WebPortal::Handover(const Request& request) {
    static const QString prefix = u"data:image/png;base64,"_s;
    const QString image = request.Form().value("signature");
    // Without the expected prefix the result is empty, so the one check below refuses a wrong
    // format and a broken picture alike.
    const QByteArray png =
        image.startsWith(prefix) ? QByteArray::fromBase64(image.sliced(prefix.size()).toLatin1()) : QByteArray();
    // The eight bytes that open each PNG file. What follows them is not examined.
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return Page(400, u"No signature"_s, u"<p>The handover needs a signature as a PNG picture.</p>"_s);
    {
        const std::scoped_lock lock(mutex_);
        // Signatures add up in order of arrival; EndSessions does not touch them.
        signatures_.append(png);
    }
    return Page(200, u"Handover signed"_s,
                u"<p>Thank you. The signature (%1 bytes) is filed with the unit.</p>"
                "<p><a href=\"/portal/equipment\">Equipment check</a></p>"_s.arg(png.size()));
}

void WebPortal::EndSessions() {
    const std::scoped_lock lock(mutex_);
    // A browser with an old cookie is sent to the login on its next page, unless the
    // authentication service knows it.
    sessions_.clear();
}

QList<QByteArray> WebPortal::Signatures() const {
    const std::scoped_lock lock(mutex_);
    // The copy is made under the lock, so the caller can read it while new signatures arrive.
    return signatures_;
}

} // namespace DevHub
