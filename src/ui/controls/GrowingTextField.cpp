#include "ui/controls/GrowingTextField.h"

#include "ui/look/InspectorStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace borealith::ui {

namespace {

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::LineSeparator);
    text.remove(QChar::ParagraphSeparator);
    return text;
}

} // namespace

GrowingTextField::GrowingTextField(QWidget* parent) : QPlainTextEdit(parent)
{
    InspectorStyle::applyFieldChrome(this);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showingModel && m_binding.set) m_binding.set(toPlainText());
        fitHeight();
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitHeight(); });
    fitHeight();
}

void GrowingTextField::setBinding(Binding<QString> binding)
{
    m_binding = std::move(binding);
    const QString value = m_binding.get ? m_binding.get() : QString();
    if (value == toPlainText()) return;
    // The model differs from the screen (an undo, another preset, a stripped line break): show
    // it, keeping the cursor where it was as far as the new text allows.
    const int position = std::min<int>(textCursor().position(), int(value.size()));
    m_showingModel = true;
    setPlainText(value);
    m_showingModel = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

void GrowingTextField::setPlaceholder(const QString& text)
{
    if (text == placeholderText()) return;
    setPlaceholderText(text);
    fitHeight();
}

// The lines the placeholder takes, drawn as the text edit draws it: word-wrapped from the
// document's margin to the viewport's edge.
int GrowingTextField::placeholderLines() const
{
    if (placeholderText().isEmpty()) return 1;
    const int margin = int(document()->documentMargin());
    const QRect room = viewport()->rect().adjusted(margin, margin, 0, 0);
    if (room.width() <= 0) return 1;
    const QFontMetrics metrics(font());
    const QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                              Qt::AlignTop | Qt::TextWordWrap, placeholderText());
    return std::max(1, int(std::lround(double(needed.height()) / metrics.lineSpacing())));
}

void GrowingTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A template line has no line breaks: Return ends nothing and inserts nothing, and it
        // does not reach the window (where it could press a default button).
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void GrowingTextField::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) return;
    insertPlainText(withoutLineBreaks(source->text()));
}

int GrowingTextField::heightFor(int lines) const
{
    const QMargins margins = contentsMargins();
    const QMargins viewport = viewportMargins();
    const double documentMargin = document()->documentMargin();
    // The text edit counts its last line as shown only with a pixel to spare below the margin;
    // a field a pixel shorter can scroll its own lines, and the wheel passing over it does so.
    const double text = lines * lineHeight() + 2 * documentMargin + 1;
    return int(std::ceil(text)) + margins.top() + margins.bottom() + viewport.top() + viewport.bottom();
}

// The height of a laid-out line, which the layout rounds up from the font's line spacing.
double GrowingTextField::lineHeight() const
{
    const QTextLayout* layout = document()->firstBlock().layout();
    if (layout && layout->lineCount() > 0) return layout->lineAt(0).height();
    return std::ceil(QFontMetricsF(font()).lineSpacing());
}

void GrowingTextField::fitHeight()
{
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
    if (document()->isEmpty()) lines = std::max(lines, placeholderLines());
    m_shownLines = std::clamp(lines, 1, kMaximumLines);
    const int height = std::max(22, heightFor(m_shownLines));
    if (height != this->height() || minimumHeight() != height) {
        setFixedHeight(height);
        updateGeometry();
    }
}

QSize GrowingTextField::sizeHint() const
{
    return {160, std::max(22, heightFor(m_shownLines))};
}

QSize GrowingTextField::minimumSizeHint() const
{
    return {80, std::max(22, heightFor(1))};
}

void GrowingTextField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitHeight();
}

void GrowingTextField::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitHeight();
}

} // namespace borealith::ui
