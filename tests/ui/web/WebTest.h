#pragma once

#include "support/http/StubHttpServer.h"
#include "support/ui/TestWindow.h"
#include "ui/web/HybridWebView.h"

#include <gmock/gmock.h>

namespace Korvid {

/// A real web view in a real window, and a server for its pages.
class WebTest : public testing::Test {
protected:
    /// `qml` is a HybridWebView or holds one.
    void Show(const QByteArray& qml = "HybridWebView {}", const QVariantMap& properties = {});
    void Serve(const QByteArray& path, const QByteArray& html, QByteArrayList headers = {});
    /// Does what starts a load and waits for its end, good or bad.
    void Load(const std::function<void()>& start);
    void Open(const QString& path);
    /// The value of an expression in the page, which may use `await`.
    Value Eval(const QString& expression);

    StubHttpServer Server;
    /// The view's signals so far, such as "finished /a", without the server's address.
    QStringList Events;
    int Loads = 0;
    std::optional<Value> Evaluated;
    TestWindow Window;
    HybridWebView* View = nullptr;
};

} // namespace Korvid
