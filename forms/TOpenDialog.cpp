#include "TOpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace forms {

namespace {

TOpenDialog::Chooser &chooser()
{
    static TOpenDialog::Chooser current;
    return current;
}

} // namespace

void TOpenDialog::SetChooser(Chooser newChooser)
{
    chooser() = std::move(newChooser);
}

QStringList TOpenDialog::QtFilters() const
{
    QStringList filters;
    const QStringList parts = Filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = parts[i + 1];
        // Qt takes the patterns from the parentheses that end an entry,
        // separated by blanks; a description that already ends with them
        // shows them once.
        const QString shown = " (" + patterns + ")";
        if (description.endsWith(shown))
            description.chop(shown.size());
        filters << description + " (" + QString(patterns).replace(';', ' ') + ")";
    }
    return filters;
}

bool TOpenDialog::Execute(QWidget *parent)
{
    std::optional<QString> chosen;
    if (chooser()) {
        chosen = chooser()(*this);
    } else {
        QFileDialog dialog(parent);
        dialog.setObjectName(ObjectName);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setOption(QFileDialog::ReadOnly, true);
        dialog.setNameFilters(QtFilters());
        QString suffix = DefaultExt;
        dialog.setDefaultSuffix(suffix.remove("*.").remove('.'));
        if (!FileName.isEmpty()) {
            const QFileInfo last(FileName);
            dialog.setDirectory(last.absolutePath());
            dialog.selectFile(last.fileName());
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen || !QFileInfo(*chosen).isFile())
        return false;
    FileName = QFileInfo(*chosen).absoluteFilePath();
    return true;
}

} // namespace forms
