#include "file_dialog.h"

#include "platform_window.h"
#include "test_seam.h"
#include "text_codec.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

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
    if (!part.empty())
        parts.push_back(part);

    std::vector<FileDialogFilter> filters;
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

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(openFileDialog), m_defaultExtension(defaultExtension ? defaultExtension : ""),
      m_fileName(fileName ? fileName : ""), m_flags(flags), m_filter(filter ? filter : ""), m_parent(parent)
{
}

std::intptr_t CFileDialog::DoModal()
{
    m_path.clear();
    if (const auto& answer = PlatformTestSeam::FileDialogAnswer()) {
        const PlatformTestSeam::FileDialogRequest request = {m_parent ? m_parent->m_hWnd : nullptr, m_open, m_filter,
                                                             m_defaultExtension, m_fileName, m_flags};
        if (!answer(request, &m_path))
            return IDCANCEL;
    } else {
        QWidget* owner = m_parent && IsWindow(m_parent->m_hWnd) ? m_parent->m_hWnd->Widget() : nullptr;
        // On the heap and watched: the owner may go while the dialog is
        // open, and take the dialog with it.
        QPointer<QFileDialog> dialog = new QFileDialog(owner);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        // The filters carry their own descriptions; Qt would otherwise show
        // its reading of the patterns after them.
        dialog->setOption(QFileDialog::HideNameFilterDetails);
        dialog->setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog->setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!m_defaultExtension.empty())
            dialog->setDefaultSuffix(DecodeText(m_defaultExtension));
        QStringList nameFilters;
        for (const FileDialogFilter& filter : ParseFileDialogFilter(m_filter))
            nameFilters << DecodeText(filter.description) + QStringLiteral(" (") + DecodeText(filter.patterns) +
                               QStringLiteral(")");
        if (!nameFilters.isEmpty())
            dialog->setNameFilters(nameFilters);
        dialog->setDirectory(QDir::currentPath());
        if (!m_fileName.empty())
            dialog->selectFile(DecodeText(m_fileName));
        const bool chosen = dialog->exec() == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty();
        if (chosen)
            m_path = dialog->selectedFiles().constFirst().toLocal8Bit().toStdString();
        delete dialog.data();
        if (!chosen)
            return IDCANCEL;
    }
    if (!(m_flags & OFN_NOCHANGEDIR)) {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::path(m_path).parent_path(), ignored);
    }
    return IDOK;
}
