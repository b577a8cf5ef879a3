#include "workbook/WorkbookOutput.h"

#include "platform/SaveDialog.h"
#include "platform/TextFile.h"

#include <QCoreApplication>

namespace mg::workbook {

using namespace Qt::StringLiterals;

QString askForWorkbookPath(platform::SaveDialog& dialog, const QString& offeredName) {
    if (dialog.Filter().isEmpty())
        dialog.setFileName(offeredName); // later uses offer the last name chosen
    dialog.setDialogTitle(QCoreApplication::translate("mg::workbook", "Save As Spreadsheet File"));
    dialog.setFilter(QCoreApplication::translate("mg::workbook", "Excel Workbook (*.xlsx)") +
                     u"|*.xlsx|"_s);
    dialog.ShowSave();
    return dialog.FileName();
}

void saveWorkbook(const QString& path, const WorkbookData& data,
                  const results::ListViewData& grid) {
    platform::saveBytes(path, xlsxFile(data, grid));
}

} // namespace mg::workbook
