#include "file_dialog.h"

#include "platform_window.h"
#include "test_seam.h"
#include "text_codec.h"
#include "window_manager_hints.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QWindow>

#include <cstdlib>

#include <filesystem>
#include <sstream>

std::vector<FileDialogFilter> ParseFileDialogFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // A last part without a closing "|" still counts; after a closing one there is nothing left to
    // add.
    if (!part.empty())
        parts.push_back(part);

    std::vector<FileDialogFilter> filters;
    // Even parts are descriptions and odd ones patterns. "Text|*.txt;*.md||" splits into "Text",
    // "*.txt;*.md" and an empty part, which ends the list, giving one filter with the patterns
    // "*.txt *.md". A description with no pattern part after it gets "*".
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i].empty())
            break;
        // Patterns are separated by ";"; "*.*", or none, means every file.
        std::string patterns;
        std::istringstream list(i + 1 < parts.size() ? parts[i + 1] : std::string());
        std::string pattern;
        while (std::getline(list, pattern, ';')) {
            if (pattern == "*.*")
                pattern = "*";
            if (!pattern.empty())
                patterns += (patterns.empty() ? "" : " ") + pattern;
        }
        filters.push_back({parts[i], patterns.empty() ? "*" : patterns});
    }
    return filters;
}

std::string ImportedPairsFolder()
{
    namespace fs = std::filesystem;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (dataHome && fs::path(dataHome).is_absolute())
        return (fs::path(dataHome) / "vordana").string();
    if (home && *home)
        return (fs::path(home) / ".local" / "share" / "vordana").string();
    return {};
}

std::string FileDialogStartFolder()
{
    namespace fs = std::filesystem;
    const std::string pairs = ImportedPairsFolder();
    std::error_code error;
    // The error_code overloads keep an unreadable folder or a deleted working directory from
    // throwing; the fallbacks are the working directory, then ".".
    if (!pairs.empty() && fs::is_directory(pairs, error))
        return pairs;
    const fs::path working = fs::current_path(error);
    return error ? std::string(".") : working.string();
}

namespace {

// Hides, in the folder of imported pairs, the folder of each pair that has
// its configuration beside it (NAME/ beside NAME.cfg): the person picks a
// pair there, not the files it is made of.
class PairFoldersHidden : public QSortFilterProxyModel
{
protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (!files || !files->isDir(index))
            return true;
        const QFileInfo folder = files->fileInfo(index);
        const QString pairs = QFile::decodeName(QByteArray::fromStdString(ImportedPairsFolder()));
        return pairs.isEmpty() || folder.absolutePath() != QFileInfo(pairs).absoluteFilePath() ||
               !QFileInfo(folder.absoluteFilePath() + QStringLiteral(".cfg")).isFile();
    }
};

// Qt's dialog, told what the open-file options ask: a name that does not
// exist is taken (unless the file must exist), in a folder that must exist
// when the options say so.
class OptionsFileDialog : public QFileDialog
{
public:
    DWORD flags = 0;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if ((flags & OFN_PATHMUSTEXIST) && files.size() == 1) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe folder does not exist.\nCheck the name and try again.")
                                         .arg(chosen.absoluteFilePath()));
                return;
            }
        }
        QFileDialog::accept();
    }
};

// One dialog for the whole run, never destroyed: Qt's file dialog writes
// its history, last folder and column widths to QtProject.conf when it is
// destroyed, and this program keeps no settings. Without a parent it does
// not go with the window that opened it.
OptionsFileDialog* TheFileDialog()
{
    static OptionsFileDialog* dialog = [] {
        auto* made = new OptionsFileDialog();
        made->setOption(QFileDialog::DontUseNativeDialog);
        // The filters carry their own descriptions; Qt would otherwise show
        // its reading of the patterns after them.
        made->setOption(QFileDialog::HideNameFilterDetails);
        made->setProxyModel(new PairFoldersHidden);
        return made;
    }();
    return dialog;
}

// Keeps the dialog above |owner| while it is open, as a child dialog would.
void PlaceOver(QFileDialog* dialog, QWidget* owner)
{
    // Asking for the id forces the native window to be created; before that windowHandle() is null
    // and no transient parent could be set.
    dialog->winId();
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (QWindow* window = dialog->windowHandle())
        window->setTransientParent(ownerWindow ? ownerWindow->windowHandle() : nullptr);
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(openFileDialog), m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_fileName(fileName ? fileName : ""), m_flags(flags), m_filter(filter ? filter : ""), m_parent(parent)
{
}

std::intptr_t CFileDialog::DoModal()
{
    m_path.clear();
    const std::string folder = FileDialogStartFolder();
    if (const auto& answer = PlatformTestSeam::FileDialogAnswer()) {
        const PlatformTestSeam::FileDialogRequest request = {m_parent ? m_parent->m_hWnd : nullptr, m_open, m_filter,
                                                             m_defaultExtension, m_fileName, m_flags, folder};
        if (!answer(request, &m_path))
            return IDCANCEL;
    } else {
        OptionsFileDialog* dialog = TheFileDialog();
        QWidget* owner = m_parent && IsWindow(m_parent->m_hWnd) ? m_parent->m_hWnd->Widget() : nullptr;
        const QPointer<QWidget> ownerFrame = owner ? owner->window() : nullptr;
        PlaceOver(dialog, owner);
        dialog->flags = m_flags;
        dialog->setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog->setFileMode(m_open && (m_flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog->setDefaultSuffix(DecodeText(m_defaultExtension));
        QStringList nameFilters;
        for (const FileDialogFilter& filter : ParseFileDialogFilter(m_filter))
            nameFilters << DecodeText(filter.description) + QStringLiteral(" (") + DecodeText(filter.patterns) +
                               QStringLiteral(")");
        if (nameFilters.isEmpty())
            nameFilters << QStringLiteral("*");
        dialog->setNameFilters(nameFilters);
        dialog->setDirectory(QFile::decodeName(QByteArray::fromStdString(folder)));
        dialog->selectFile(DecodeText(m_fileName));
        const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
        if (chosen)
            m_path = QFile::encodeName(dialog->selectedFiles().constFirst()).toStdString();
        PlaceOver(dialog, nullptr);
        ReturnFocusAfterModal(ownerFrame);
        if (!chosen)
            return IDCANCEL;
    }
    if (!(m_flags & OFN_NOCHANGEDIR)) {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::path(m_path).parent_path(), ignored);
    }
    return IDOK;
}
