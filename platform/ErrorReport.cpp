#include "ErrorReport.h"

#include "ApplicationTitle.h"
#include "Text.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

ErrorReport::Sink &sink()
{
    static ErrorReport::Sink current;
    return current;
}

} // namespace

QString ErrorReport::TextFor(const std::string &message)
{
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return toQ(text);
}

void ErrorReport::Show(const std::string &message)
{
    const QString text = TextFor(message);
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName("ErrorReport");
    box.exec();
}

void ErrorReport::Show(const std::exception &error)
{
    Show(std::string(error.what()));
}

void ErrorReport::SetSink(Sink newSink)
{
    sink() = std::move(newSink);
}

} // namespace platform
