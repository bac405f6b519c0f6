#pragma once

#include "framework/support/Prelude.h"

#include <cstdint>

namespace Quillmark {

class DependencyGraph;
class ObservableObject;
struct Dependency;

/// The property that a cell stands behind. The macros of Properties.h fill it in.
struct PropertyIdentity {
    PropertyIdentity() = default;
    PropertyIdentity(ObservableObject* owner, const char* name, void (*updateViews)(ObservableObject*) = nullptr)
        : Owner(owner), Name(name), UpdateViews(updateViews) {}
    /// An owner that is no observable object announces nothing by name.
    PropertyIdentity(const void*, const char*) {}

    ObservableObject* Owner = nullptr;
    const char* Name = nullptr;
    void (*UpdateViews)(ObservableObject*) = nullptr;
};

/// Something that computations can depend on: the base of every cell and, as a field, the way to make state that is
/// kept elsewhere observable. It belongs to the thread that created it.
class ChangeSource {
public:
    explicit ChangeSource(PropertyIdentity property = {});
    virtual ~ChangeSource();
    Q_DISABLE_COPY_MOVE(ChangeSource)

    /// Makes the computation in progress, if any, depend on this.
    void ReportRead() const;
    /// Outdates everything that depends on this, and only then notifies: first about this, then about the dependents.
    /// A failing handler is logged, so this never throws.
    virtual void ReportChange();

protected:
    virtual void Notify();
    /// Called after everything that one change reached has been notified.
    virtual void Settle() {}
    /// For the framework's trace: whether this is a list, and how its last change is named.
    virtual bool IsCollection() const { return false; }
    virtual QString DescribeChange() const;

    DependencyGraph& Graph() const;

private:
    friend DependencyGraph;

    PropertyIdentity property_;
    DependencyGraph* graph_;
    mutable Dependency* firstDependent_ = nullptr;
    mutable Dependency* lastDependent_ = nullptr;
    /// The run that read this last, so that a repeated read records nothing.
    mutable std::uint64_t lastReadInRun_ = 0;
    qsizetype queuePosition_ = -1;
};

} // namespace Quillmark
