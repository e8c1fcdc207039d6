/*
 * Draws the palette's search field and result list and turns keys and clicks into one command to
 * run. Each edit of the query goes through queryChanged() to refill(), which ranks the commands
 * into m_ranked and rebuilds the list in the same order, so a row number is valid for both. The
 * field holds the keyboard focus while eventFilter() moves the selection in the list. Return and
 * clicks end in runRow(), which hands a command to the callback given by the owner; closing the
 * palette is left to the owner's callbacks.
 */
#include "shell/palette/CommandPaletteView.h"

#include "l10n/AppL10n.h"
#include "shell/palette/PaletteRanking.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolIcons.h"
#include "ui/look/FollowAppearance.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace borealith::shell {

namespace {

constexpr int kRowHeight = 40;
constexpr int kBodyPadding = 8;
// "Nothing found" stands this far below the divider.
constexpr int kEmptyTextTop = 40;
constexpr double kCornerRadius = 20;
// Data that refill() stores on each item beside its title; the delegate reads the symbol name from
// the first role.
constexpr int kSymbolRole = Qt::UserRole + 1;
constexpr int kIdentifierRole = Qt::UserRole + 2;

// One row: the symbol, the title, and the selection's faint rounded fill.
class PaletteRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width of 0 leaves the row's width to the list, which stretches its rows across the
    // viewport.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, kRowHeight}; }

    // Paints the whole row without calling the base class, so the style adds no highlight, hover
    // or focus mark of its own.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* view = option.widget;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (option.state & QStyle::State_Selected) {
            QColor fill = ui::Colors::label.resolvedFor(view);
            // A faint share of the text colour gives a fill that suits both light and dark
            // appearance.
            fill.setAlphaF(0.08f);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(option.rect), 12, 12);
            painter->fillPath(shape, fill);
        }
        const QRect content = option.rect.adjusted(12, 0, -12, 0);
        const QColor ink = ui::Colors::label.resolvedFor(view);
        const QPixmap symbol = ui::SymbolIcons::pixmap(index.data(kSymbolRole).toString(), 13.5, ink,
                                                       view ? view->devicePixelRatioF() : 1);
        if (!symbol.isNull()) {
            const QSizeF glyph = symbol.deviceIndependentSize();
            // Centres the symbol in a slot 20 wide: a glyph 14 wide starts (20 - 14) / 2 = 3
            // pixels into it, so symbols of different widths line up.
            painter->drawPixmap(
                QPointF(content.left() + (20 - glyph.width()) / 2, content.center().y() - glyph.height() / 2 + 0.5),
                symbol);
        }
        painter->setFont(ui::Fonts::system(13.5));
        painter->setPen(ink);
        // The title starts at 12 + 20 + 12 = 44 pixels from the row's left edge, even when the
        // symbol is missing, so titles stay aligned.
        const QRect text = content.adjusted(20 + 12, 0, 0, 0);
        painter->drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }
};

} // namespace

CommandPaletteView::CommandPaletteView(std::vector<PaletteCommand> commands,
                                       std::function<void(const PaletteCommand&)> onRun, std::function<void()> onCancel,
                                       l10n::AppLanguage language, QWidget* parent)
    : QWidget(parent),
      m_language(language),
      m_commands(std::move(commands)),
      m_onRun(std::move(onRun)),
      m_onCancel(std::move(onCancel)),
      m_field(new QLineEdit(this)),
      m_results(new QListWidget(this)),
      m_empty(new QLabel(this))
{
    setObjectName(QStringLiteral("command-palette"));
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("快速操作"), language));
    setFixedSize(size);

    auto* searchIcon = new QLabel(this);
    // The icon's colour is fixed in its pixmap, so this runs again when the appearance changes.
    ui::followAppearance(searchIcon, [searchIcon] {
        searchIcon->setPixmap(ui::SymbolIcons::pixmap(QStringLiteral("magnifyingglass"), 15,
                                                      ui::Colors::secondaryLabel.resolvedFor(searchIcon),
                                                      searchIcon->devicePixelRatioF()));
    });
    const QString placeholder = l10n::AppL10n::string(QStringLiteral("搜索操作或跳转…"), language);
    m_field->setObjectName(QStringLiteral("command-palette-field"));
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(placeholder);
    m_field->setFrame(false);
    m_field->setFont(ui::Fonts::system(17));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // The field has the focus, so arrows and Escape arrive there and have to be caught before
    // QLineEdit handles them. Return is left to the field, whose returnPressed calls submit().
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &CommandPaletteView::queryChanged);
    connect(m_field, &QLineEdit::returnPressed, this, &CommandPaletteView::submit);

    auto* searchRow = new QWidget(this);
    searchRow->setFixedHeight(50);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(18, 0, 18, 0);
    searchLayout->setSpacing(10);
    searchLayout->addWidget(searchIcon);
    searchLayout->addWidget(m_field, 1);

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("command-palette-divider"));
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    ui::followAppearance(divider, [divider] {
        const QColor line = ui::Colors::separator.resolvedFor(divider);
        // Setting a palette sends the widget a change event, so nothing is set when the colour is
        // already right.
        if (divider->palette().color(QPalette::Window) == line) return;
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, line);
        divider->setPalette(palette);
    });

    m_results->setObjectName(QStringLiteral("command-palette-results"));
    m_results->setAccessibleName(l10n::AppL10n::string(QStringLiteral("操作"), language));
    m_results->setFrameShape(QFrame::NoFrame);
    // A click on a row must not take the focus from the field, or typing and the arrow keys would
    // stop reaching it.
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->setSpacing(1); // 2 between rows: one above and one below each
    // Holds because the delegate gives every row the same size; rows of differing heights would
    // break the layout.
    m_results->setUniformItemSizes(true);
    // setItemDelegate() does not take ownership, so the list is made the parent to have the
    // delegate deleted with it.
    m_results->setItemDelegate(new PaletteRowDelegate(m_results));
    m_results->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_results->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    m_results->viewport()->setAutoFillBackground(false);
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { runRow(m_results->row(item)); });

    m_empty->setText(l10n::AppL10n::string(QStringLiteral("没有匹配的操作"), language));
    m_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_empty->setFont(ui::Fonts::system(13));
    ui::tintText(m_empty, ui::Colors::secondaryLabel);
    m_empty->setObjectName(QStringLiteral("command-palette-empty"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(searchRow);
    layout->addWidget(divider);
    auto* body = m_body = new QVBoxLayout;
    body->setContentsMargins(kBodyPadding, kBodyPadding, kBodyPadding, kBodyPadding);
    body->addWidget(m_results, 1);
    // Nothing found: the text 40 below the divider, held by the layout rather than by the
    // label's own margins, which the style resets when it polishes the label.
    body->addSpacing(kEmptyTextTop - kBodyPadding);
    // The spacer was added last, so it is the item at count() - 1. The layout owns it; the pointer
    // is kept so refill() can resize it.
    m_emptySpacing = body->itemAt(body->count() - 1)->spacerItem();
    body->addWidget(m_empty, 1);
    layout->addLayout(body, 1);

    // Has to wait until the body and its spacer exist, as refill() uses both. The query is empty
    // here, so this is the opening list.
    refill();
    m_field->setFocus();
}

QString CommandPaletteView::query() const
{
    return m_field->text();
}

QString CommandPaletteView::rowTooltip(const PaletteCommand& command)
{
    return command.shortcut.isEmpty() ? command.subtitle : command.subtitle + QLatin1Char(' ') + command.shortcut;
}

void CommandPaletteView::queryChanged()
{
    // The old position means nothing in a new ranking, so the best match is selected again.
    m_selection = 0;
    refill();
}

void CommandPaletteView::refill()
{
    const auto language = m_language;
    // The function passed along gives the ranking each title in the palette's language, the same
    // text the rows display.
    m_ranked = rankedCommands(m_commands, query(),
                              [language](const QString& title) { return l10n::AppL10n::string(title, language); });
    m_results->clear();
    for (const PaletteCommand& command : m_ranked) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // deletes it at the next refill.
        auto* item = new QListWidgetItem(l10n::AppL10n::string(command.title, language), m_results);
        item->setToolTip(rowTooltip(command));
        item->setData(kSymbolRole, command.symbol);
        item->setData(kIdentifierRole, QStringLiteral("command-") + command.id);
    }
    const bool empty = m_ranked.empty();
    m_results->setVisible(!empty);
    m_empty->setVisible(empty);
    // With no results the gap is 40 - 8 = 32, which together with the body's padding of 8 puts the
    // text 40 below the divider. Otherwise it shrinks to 0 and the list gets the full height.
    m_emptySpacing->changeSize(0, empty ? kEmptyTextTop - kBodyPadding : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer's new size takes effect only once its layout is invalidated.
    m_body->invalidate();
    // Clearing the list dropped its current row, so the selection is applied again to the new
    // items.
    setSelection(m_selection);
}

void CommandPaletteView::setSelection(int selection)
{
    m_selection = selection;
    // With no results even 0 fails this test, so the number is stored but no row is touched.
    if (m_selection < int(m_ranked.size())) {
        m_results->setCurrentRow(m_selection);
        m_results->scrollToItem(m_results->item(m_selection), QAbstractItemView::PositionAtCenter);
    }
}

void CommandPaletteView::submit()
{
    // An empty answer means there is nothing to run, and Return then does nothing.
    if (const auto row = PaletteSelection::submitted(m_selection, int(m_ranked.size()))) runRow(*row);
}

void CommandPaletteView::runRow(int row)
{
    // Clicks and Return both come through here, so this check covers them both, including the -1
    // that QListWidget::row() gives for an item it does not hold.
    if (row < 0 || row >= int(m_ranked.size())) return;
    const PaletteCommand command = m_ranked[std::size_t(row)]; // the view may go away while it runs
    // No member is used after this call, because the callback may close the palette.
    if (m_onRun) m_onRun(command);
}

bool CommandPaletteView::eventFilter(QObject* watched, QEvent* event)
{
    // Qt offers a key as ShortcutOverride before it looks for a shortcut. Accepting it makes the
    // key arrive as an ordinary KeyPress, which is handled below.
    if (watched == m_field && event->type() == QEvent::ShortcutOverride) {
        // The palette's own keys stay here, whatever the window binds them to.
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Plain keys only, so Ctrl+Down can still trigger a shortcut of the window. The keypad
            // modifier is let through because the keypad's Enter carries it, as do arrow keys on
            // macOS.
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                event->accept();
                return true;
            }
            break;
        default: break;
        }
    }
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        // Returning true keeps the key from the field, so the text cursor stays put while the
        // selection moves.
        case Qt::Key_Down: setSelection(PaletteSelection::movedDown(m_selection, int(m_ranked.size()))); return true;
        case Qt::Key_Up: setSelection(PaletteSelection::movedUp(m_selection)); return true;
        case Qt::Key_Escape:
            // The callback may close the palette, so the handler returns at once without using any
            // member.
            if (m_onCancel) m_onCancel();
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CommandPaletteView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = ui::appearanceOf(this) == ui::Appearance::dark;
    QPainterPath shape;
    // The outline is 0.5 wide and centred on its path. Moving the path in by 0.25 makes the stroke
    // cover 0 to 0.5 from the edge, so none of it is cut off by the widget's bounds.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), kCornerRadius, kCornerRadius);
    painter.fillPath(shape, dark ? ui::grey(0.16) : ui::grey(0.975));
    painter.setPen(QPen(ui::Colors::separator.resolvedFor(this), 0.5));
    painter.drawPath(shape);
}

} // namespace borealith::shell
