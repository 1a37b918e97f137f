#include "test_seam.h"

namespace PlatformTestSeam {

namespace {

MessageBoxAnswerer& MessageBoxSlot()
{
    static MessageBoxAnswerer answerer;
    return answerer;
}

FileDialogAnswerer& FileDialogSlot()
{
    static FileDialogAnswerer answerer;
    return answerer;
}

} // namespace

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
