#include "ReferenceDocument.h"
#include "app/lifecycle/MainApplication.h"
#include "app/startup/StartupRegistration.h"
#include "framework/components/ComponentContainer.h"
#include "framework/support/Format.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/modules/ScriptModule.h"
#include "support/core/TestPaths.h"
#include "support/scripting/TestEngine.h"
#include "ui/elements/factory/ElementRegistry.h"
#include "ui/pages/frame/factory/PageKindRegistry.h"
#include "ui/theme/icons/IconUtils.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

const QStringList KeywordSections = {u"Page kinds"_s, u"Elements"_s, u"Edits"_s};

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

/// Succeeds when the reference names exactly what the code has; a failure names what the reference lacks and what it
/// has too many, since two lists printed whole hide the one name that differs.
testing::AssertionResult SameNames(const QStringList& documented, const QStringList& inCode) {
    QStringList missing;
    for (const QString& name : inCode) {
        if (!documented.contains(name))
            missing.append(name);
    }
    QStringList extra;
    for (const QString& name : documented) {
        if (!inCode.contains(name))
            extra.append(name);
    }
    if (missing.isEmpty() && extra.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing from the reference: [" << Sorted(missing).join(u", "_s).toStdString()
                                       << "]; in the reference but not in the code: ["
                                       << Sorted(extra).join(u", "_s).toStdString() << "]";
}

/// The reference against the client as start-up puts it together, over folders of its own.
class ScriptReference : public testing::Test {
protected:
    ScriptReference() {
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(variable, home_.filePath(QString::fromLatin1(variable)).toUtf8());
        QDir().mkpath(home_.filePath(u"data"_s));
        startup_.emplace(home_.filePath(u"data"_s));
        container_.emplace(startup_->GetRepository());
    }
    ~ScriptReference() override {
        container_.reset();
        MainApplication::FinishPostedWork();
        startup_.reset();
        MainApplication::FinishPostedWork();
    }

    /// Each "name/version" that a script may require, with what it sees of the module: its members but those that
    /// the client keeps for itself, whose names begin with two underscores, a function as "name()".
    QMap<QString, QStringList> RegisteredModules() {
        QStringList ids;
        for (const auto& provider : container_->ResolveInstances<ICustomizationInterfaceProvider>()) {
            for (const ScriptModule& module : provider->ProvidedInterfaces()) {
                for (const QString& version : module.Versions)
                    ids.append(module.Name + u'/' + version);
            }
            engine_.Register(provider);
        }
        QMap<QString, QStringList> modules;
        for (const QString& id : ids) {
            const Value keys = engine_.Run(Format(R"(
                const module = require('{}');
                const isFunction = value => typeof value === 'function' &&
                                            !/^class\b/.test(Function.prototype.toString.call(value));
                return Object.keys(module).filter(key => !key.startsWith('__')).map(key => {{
                    const member = Object.getOwnPropertyDescriptor(module, key);
                    return !member.get && isFunction(member.value) ? key + '()' : key;
                }}).sort();)",
                                                  id));
            for (const Value& key : keys.AsList())
                modules[id].append(key.AsString());
        }
        return modules;
    }

    const ReferenceDocument reference_{{SourcePath(u"docs/script-api.md"_s), SourcePath(u"docs/script-pages.md"_s)}};

private:
    QTemporaryDir home_;
    std::optional<StartupRegistration> startup_;
    std::optional<ComponentContainer> container_;
    TestEngine engine_;
};

TEST_F(ScriptReference, DocumentsEveryModuleWithAllItsVersionsAndExactlyTheMembersThatScriptsSee) {
    const QMap<QString, QStringList> registered = RegisteredModules();
    ASSERT_GE(registered.size(), 14);
    EXPECT_TRUE(SameNames(reference_.Modules().keys(), registered.keys()));
    for (const auto& [id, members] : registered.asKeyValueRange()) {
        if (!reference_.Modules().contains(id))
            continue;
        QStringList documented = Sorted(reference_.Modules()[id]);
        EXPECT_EQ(documented.removeDuplicates(), 0) << id.toStdString() << " documents a member twice";
        EXPECT_TRUE(SameNames(documented, members)) << id.toStdString();
    }
}

TEST_F(ScriptReference, DocumentsEveryKeywordOfAPageElementOrEditWithItsProps) {
    const QMap<QString, QStringList> documented = reference_.Keywords(KeywordSections);
    QStringList registered = ElementRegistry::Keywords() + PageKindRegistry::PageTypes();
    ASSERT_GE(registered.size(), 20);
    EXPECT_TRUE(SameNames(documented.keys(), registered));
    for (const auto& [keyword, lines] : documented.asKeyValueRange()) {
        EXPECT_TRUE(lines.contains(u"| Prop | Type | Default | Meaning |"_s))
            << keyword.toStdString() << " has no props table";
    }
}

TEST(ScriptReferenceIcons, ListsExactlyTheStockIcons) {
    QFile file(SourcePath(u"docs/script-pages.md"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(u"\nIcons:\n"_s);
    const qsizetype end = text.indexOf(u"\nPictures:"_s, start);
    ASSERT_TRUE(start >= 0 && end > start);
    QStringList listed;
    static const QRegularExpression name(u"`(\\w+)`"_s);
    for (const auto& match : name.globalMatch(text.mid(start, end - start)))
        listed.append(u"stock-"_s + match.captured(1));
    EXPECT_EQ(QStringList(listed).removeDuplicates(), 0) << "the reference lists an icon twice";
    EXPECT_TRUE(SameNames(listed, IconUtils::StockKeys()));
}

} // namespace
} // namespace Korvid
