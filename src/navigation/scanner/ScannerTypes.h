#pragma once

#include "framework/support/Prelude.h"
#include "framework/tasks/Task.h"
#include "platform/images/CodeFormatNames.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

/// What a scan is for: collecting codes, returning the first one, or showing what the script found for each.
enum class BarcodeScannerMode { NotSet = 0, ScanMultiple = 1, ScanOneAndClose = 2, ScanAndGetResults = 3 };

/// The verdict of a script on a code; scripts write the names in lower case.
enum class BarcodeProcessingResultOption { valid = 0, invalid = 1 };

/// The option that a script's "result" text names exactly; nothing for any other text.
std::optional<BarcodeProcessingResultOption> ProcessingResultOptionFromName(QStringView name);

/// One scanned code, as a single-code scan returns it: `Data` is what the script made of `Code`.
struct Barcode {
    QString Code;
    CodeFormat Format = CodeFormat::QR_CODE;
    QString Data;
};

/// One entry of the scanner's list.
struct ScanResult {
    QString Code;
    CodeFormat Format = CodeFormat::QR_CODE;
    QString Data;

    friend bool operator==(const ScanResult&, const ScanResult&) = default;
};

/// What a script's "barcodeProcessing" said of a code. Null texts where it gave none.
struct BarcodeProcessingResult {
    BarcodeProcessingResultOption Result = BarcodeProcessingResultOption::valid;
    QString ErrorMessage;
    QString Data;
};

/// What a script's "getResults" found for a code: the element view-models to show.
struct BarcodeSearchResult {
    BarcodeProcessingResultOption Result = BarcodeProcessingResultOption::valid;
    QString ErrorMessage;
    QList<std::shared_ptr<ObservableObject>> Data;
};

/// Checks one scanned text; nothing when the script gave no answer or failed (which the function has reported).
using BarcodeProcessingFunction = std::function<Task<std::optional<BarcodeProcessingResult>>(QString)>;
/// Looks up what a text stands for; nothing when the script gave no answer. A failure of the script faults the task.
using BarcodeLookupFunction = std::function<Task<std::optional<BarcodeSearchResult>>(QString)>;

} // namespace Korvid
