#pragma once
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "foundation/faces/HubDialogue.h"
#include <string>

// The hub's dialogue box as scripts see it, installed for its own life: it writes down what it is
// asked ("open:KEY", "arrow", "full", "close") and keeps the box's two-press rule. A line types for
// `typingFrames` frames after it opens; a press while it types completes it, the next press ends the
// wait.
class RecordingDialogue final : public HubDialogue {
public:
    explicit RecordingDialogue(int typingFrames = 1000) : typingFrames(typingFrames) {
        HubDialogue::Install(this);
    }
    ~RecordingDialogue() override { HubDialogue::Install(nullptr); }
    RecordingDialogue(const RecordingDialogue&) = delete;
    RecordingDialogue& operator=(const RecordingDialogue&) = delete;

    std::string trace; // the calls in order, one space apart
    bool shown = false;
    int typingFrames;

    bool Typing() const { return shown && typedFrames < typingFrames; }

    void OpenNPCDialog(std::shared_ptr<engine::Sprite>, const std::string&, const std::string& key) override {
        Write("open:" + key);
        shown = true;
        typedFrames = 0;
    }
    void ForceShowFullDialog() override {
        Write("full");
        typedFrames = typingFrames;
    }
    void NPCDialogShowNextArrow() override { Write("arrow"); }
    engine::Routine WaitForInputAndCheckDialogue() override {
        for (;;) {
            if (engine::Input::AnyKeyDown()) {
                if (!Typing()) co_return;
                ForceShowFullDialog();
            }
            co_await engine::NextFrame{};
            ++typedFrames;
        }
    }
    void CloseNPCDialog() override {
        Write("close");
        shown = false;
    }

private:
    void Write(const std::string& call) { trace += (trace.empty() ? "" : " ") + call; }

    int typedFrames = 0;
};
