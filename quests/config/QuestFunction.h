#pragma once
#include <string>
#include <string_view>

class QuestFieldVisitor;

// Base of the steps a quest is made of (its conditions and actions): authored data, shared for the
// run, whose concrete type the content keeps.
class QuestFunction {
public:
    std::string editorName; // a label for authors; the game never reads it
    bool enabled = true;

    QuestFunction() = default;
    QuestFunction(const QuestFunction&) = delete;
    QuestFunction& operator=(const QuestFunction&) = delete;
    virtual ~QuestFunction() = default;

    virtual bool Enabled() const { return enabled; }
    void SetEditorName(const std::string& name) { editorName = name; }

    // The concrete type's name, as the content names it.
    virtual std::string_view TypeName() const = 0;
    // Every authored field in declared order, the base's first.
    virtual void VisitFields(QuestFieldVisitor& fields);
    // What is wrong with the authored values, for the content reader to report; empty when nothing.
    virtual std::string ContentProblem() const { return {}; }
};
