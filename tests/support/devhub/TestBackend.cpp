/*
 * Builds the smallest package the local backend can serve, from three literal files and the
 * sample's generated ones, and the options that seed records around a fixed day.
 */
#include "support/devhub/TestBackend.h"

#include "support/core/TestPaths.h"

namespace Korvid {

DevHub::PackageFiles BarePackage() {
    DevHub::PackageFiles files{{"metadata.json", R"({"version": "1.0.0", "minimumClientVersion": "1.0.0"})"},
                               {"configuration.json", "{}"},
                               {"index.js", "// Defines no page.\n"}};
    const DevHub::PackageFiles generated = DevHub::ReadPackageFolder(SourcePath("examples/field-service/generated"));
    // Names are relative to the folder read, so "businessmodel.json" becomes
    // "generated/businessmodel.json".
    for (const auto& [name, content] : generated.asKeyValueRange())
        files.insert("generated/" + name, content);
    return files;
}

DevHub::BackendOptions TestBackendOptions(DevHub::SeedSize size) {
    return {.Package = BarePackage(), .Size = size, .Today = QDateTime({2025, 4, 14}, {12, 0}, Qt::UTC)};
}

} // namespace Korvid
