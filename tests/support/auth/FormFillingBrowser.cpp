#include "support/auth/FormFillingBrowser.h"

#include <QRegularExpression>

namespace Korvid {
namespace {

QString Unescaped(QString html) {
    return html.replace(u"&amp;"_s, u"&"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&#39;"_s, u"'"_s)
        .replace(u"&#x2F;"_s, u"/"_s);
}

QString Attribute(const QString& tag, const QString& name) {
    const QRegularExpression pattern(u"\\b"_s + name + u"=\"([^\"]*)\""_s);
    return Unescaped(pattern.match(tag).captured(1));
}

struct Form {
    QUrl Action;
    QList<std::pair<QString, QString>> Hidden;
};

std::optional<Form> FirstPostForm(const QString& html, const QUrl& page) {
    const QRegularExpression formPattern(u"<form[^>]*>(.*?)</form>"_s, QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : formPattern.globalMatch(html)) {
        const QString tag = match.captured(0).section(u'>', 0, 0);
        if (Attribute(tag, u"method"_s).compare(u"post", Qt::CaseInsensitive) != 0)
            continue;
        Form form{page.resolved(QUrl(Attribute(tag, u"action"_s)))};
        for (const auto& input : QRegularExpression(u"<input[^>]*>"_s).globalMatch(match.captured(1))) {
            if (Attribute(input.captured(0), u"type"_s) == u"hidden")
                form.Hidden.append({Attribute(input.captured(0), u"name"_s), Attribute(input.captured(0), u"value"_s)});
        }
        return form;
    }
    return std::nullopt;
}

} // namespace

Task<BrowserResult> FormFillingBrowser::InvokeAsync(BrowserOptions options, CancellationToken token) {
    ++Visits;
    Starts.append(options.StartUrl);
    HttpRequest request{.Uri = options.StartUrl, .FollowRedirects = false};
    for (int step = 0; step < 20; ++step) {
        const HttpResponse response = co_await http_->SendAsync(request, token);
        const QString body = co_await response.Content->ReadTextAsync(token);
        if (const auto location = response.Headers.Get(u"Location"_s)) {
            const QUrl target = request.Uri.resolved(QUrl(*location));
            if (target.scheme() == options.EndUrl.scheme()) {
                LastRedirect = target.toString(QUrl::FullyEncoded);
                co_return BrowserResult{BrowserResultType::Success, LastRedirect, {}};
            }
            request = {.Uri = target, .FollowRedirects = false};
            continue;
        }
        const std::optional<Form> form = FirstPostForm(body, request.Uri);
        if (!form)
            co_return BrowserResult{BrowserResultType::HttpError, {}, Format("{} shows no form", response.StatusCode)};
        request = {.Method = "POST",
                   .Uri = form->Action,
                   .Content = HttpContent::FromForm(form->Hidden + Fields),
                   .FollowRedirects = false};
    }
    co_return BrowserResult{BrowserResultType::UnknownError, {}, u"Too many steps"_s};
}

} // namespace Korvid
