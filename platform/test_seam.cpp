#include "test_seam.h"

namespace PlatformTestSeam {

namespace {

MessageBoxAnswerer& MessageBoxSlot()
{
    // Never destroyed: an answerer may hold what a test made, and a
    // message box may still come while exit() runs.
    static auto* answerer = new MessageBoxAnswerer();
    return *answerer;
}

FileDialogAnswerer& FileDialogSlot()
{
    static auto* answerer = new FileDialogAnswerer();
    return *answerer;
}

BeepListener& BeepSlot()
{
    static auto* listener = new BeepListener();
    return *listener;
}

} // namespace

void ListenToBeeps(BeepListener listener)
{
    BeepSlot() = std::move(listener);
}

const BeepListener& BeepHeard()
{
    return BeepSlot();
}

void AnswerMessageBoxes(MessageBoxAnswerer answerer)
{
    MessageBoxSlot() = std::move(answerer);
}

void AnswerFileDialogs(FileDialogAnswerer answerer)
{
    FileDialogSlot() = std::move(answerer);
}

const MessageBoxAnswerer& MessageBoxAnswer()
{
    return MessageBoxSlot();
}

const FileDialogAnswerer& FileDialogAnswer()
{
    return FileDialogSlot();
}

} // namespace PlatformTestSeam
