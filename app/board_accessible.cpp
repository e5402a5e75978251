// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <vector>

#include "app/board_view.h"
#include "app/board_words.h"
#include "app/translations.h"
#include "session/spoken_game.h"

namespace vexlo {

namespace {

// Presents the board view to screen readers as a tree of accessible objects: the table with its
// cells, the panel's values, and the status line with its news. boardFactory makes the root when
// Qt asks for the view's interface, and the root builds and registers the parts once and removes
// them when it is destroyed. The parts keep no text or state of their own: each query goes through
// the shared root to the view's cursor, focus and words as they are at that moment. The tell
// functions send the events that make a reader ask again, so they belong after the view's own data
// has changed. The factory has to be installed before Qt first asks for the view's interface,
// since Qt keeps the interface it got then.
constexpr int32_t ROWS = SQUARES;
constexpr int32_t COLUMNS = LANES;

// Row 0 is the far square, as the board is drawn.
constexpr int32_t rowOf(int32_t square) {
    // Squares count from 1 and rows from 0, so square SQUARES is row 0 and square 1 is row SQUARES
    // - 1.
    return SQUARES - square;
}
// The inverse of rowOf: the same subtraction undoes itself, so row SQUARES - 1 gives square 1
// again.
constexpr int32_t squareOf(int32_t row) {
    return SQUARES - row;
}

// Declared ahead because the parts hold a reference to it while it needs their full types. The
// parts' methods that call into it are therefore defined after it.
class BoardViewAccessible;

// The parts below have no object of their own: each answers for the view it belongs to, and is
// valid as long as that view lives.
class BoardPart : public QAccessibleInterface {
  public:
    // The reference is only stored here. The root makes its parts inside its own constructor, when
    // it is not yet complete, so a part's constructor must not call it.
    explicit BoardPart(BoardViewAccessible& board) : board_(board) {}

    bool isValid() const override;
    // With no QObject behind a part, Qt cannot find it by object: it has to be registered by hand,
    // and its events have to be built from the interface pointer.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    BoardViewAccessible& board_;
};

// One square of one lane, identified by its place and not by what stands on it, so the same object
// serves for the view's whole life while its name changes.
class CellAccessible final : public BoardPart, public QAccessibleTableCellInterface {
  public:
    CellAccessible(BoardViewAccessible& board, int32_t lane, int32_t square)
        : BoardPart(board), lane_(lane), square_(square) {}

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // The cast matters: the table cell interface is a second base, at another address than the
    // object itself, and a void pointer carries no type that could correct it later. Returning
    // plain this would make Qt call through the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Lanes count from 1 and columns from 0, so lane 1 is column 0.
    int columnIndex() const override { return lane_ - 1; }
    int rowIndex() const override { return rowOf(square_); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    int32_t lane_;
    int32_t square_;
};

// Owns no cells, though it creates them: the root registers them, and Qt deletes them when the
// root gives their ids back.
class TableAccessible final : public BoardPart, public QAccessibleTableInterface {
  public:
    explicit TableAccessible(BoardViewAccessible& board);

    QAccessibleInterface* parent() const override;
    // The index runs along the rows from the far square, the order in which cells_ is filled. An
    // index outside the table gives null.
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < CELL_COUNT ? cells_[size_t(index)] : nullptr;
    }
    int childCount() const override { return CELL_COUNT; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    // A grouping with the table's interface: a reader finds rows and columns, and reads the one
    // cell the cursor reaches, where in a table it would read the whole row at each step up or
    // down.
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Rows and columns count from 0 here and are turned into a lane and a square: row 0, column 0
    // is lane 1 on square SQUARES. The bounds are checked first because cell() does not check
    // them.
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 && row < ROWS && column >= 0 && column < COLUMNS
                   ? cell(column + 1, squareOf(row))
                   : nullptr;
    }
    // The board's cursor is presented as the selection, so the count is fixed at one cell, and
    // rows and columns are never selected as a whole.
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override { return {cursorCell()}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return COLUMNS; }
    int rowCount() const override { return ROWS; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Refused, like the other three select calls: the selection follows the view's cursor and
    // cannot be moved from the table's interface.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Children in row order, as the rows are drawn.
    CellAccessible* cell(int32_t lane, int32_t square) const {
        // Row times COLUMNS plus column: lane 1 on square SQUARES is at 0, and lane 2 one square
        // nearer is at COLUMNS + 1. There is no range check, so the lane must lie in 1..COLUMNS
        // and the square in 1..ROWS.
        return cells_[size_t(rowOf(square) * COLUMNS + lane - 1)];
    }
    CellAccessible* cursorCell() const;
    const std::array<CellAccessible*, CELL_COUNT>& cells() const { return cells_; }

  private:
    // Filled once by the constructor and unchanged afterwards, so a cell's pointer and index stay
    // the same for the table's life.
    std::array<CellAccessible*, CELL_COUNT> cells_{};
};

// One of the panel's values: its label with the value as its name, the number as its value.
class ValueAccessible final : public BoardPart, public QAccessibleValueInterface {
  public:
    ValueAccessible(BoardViewAccessible& board, int32_t index) : BoardPart(board), index_(index) {}

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : nullptr;
    }

    QVariant currentValue() const override;
    // Ignored: a reader can read the number but not set it.
    void setCurrentValue(const QVariant&) override {}
    // An empty variant tells the reader of no upper bound, while the lower one is 0.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    int32_t index_;
};

// The status line's news: what the last event brought, shown anew for each event. A notification
// that a status line holds is what a screen reader speaks as it appears, without being asked and
// without naming what kind of object spoke.
class NewsAccessible final : public BoardPart {
  public:
    explicit NewsAccessible(BoardViewAccessible& board) : BoardPart(board) {}

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

// The status line: its name is the last sentence said, its text the last few, one a line.
class SaidAccessible final : public BoardPart, public QAccessibleTextInterface {
  public:
    // The news is handed in, not created here, because the root also registers it and so has
    // charge of its lifetime.
    SaidAccessible(BoardViewAccessible& board, NewsAccessible* news)
        : BoardPart(board), news_(news) {}

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override { return index == 0 ? news_ : nullptr; }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == news_ ? 0 : -1;
    }
    NewsAccessible* news() const { return news_; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    // The whole text that the offsets of this interface count in. text(), characterCount() and the
    // events of tellSaid all rest on it, so a change to how the lines are joined shifts them
    // together.
    QString all() const;
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is excluded: 2 and 5 give the three characters at 2, 3 and 4.
    QString text(int startOffset, int endOffset) const override {
        return all().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes, whatever offset is asked for, so
    // a reader has no further run to look for.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    NewsAccessible* news_;
};

// The view: a pane of the table, the values and the status line, in that order.
class BoardViewAccessible final : public QAccessibleWidget {
  public:
    explicit BoardViewAccessible(BoardView* view)
        : QAccessibleWidget(view, QAccessible::Pane), view_(view) {
        // The order in which parts_ is filled is the order of the children, and value() relies on
        // it: the table at 0, the values from 1, the status line last.
        table_ = new TableAccessible(*this);
        parts_.push_back(table_);
        for (int32_t i = 0; i < PANEL_VALUES; ++i) {
            parts_.push_back(new ValueAccessible(*this, i));
        }
        // Made before the status line, which takes it as its child. It does not go into parts_,
        // because it is a grandchild of the view and not a child.
        auto* news = new NewsAccessible(*this);
        said_ = new SaidAccessible(*this, news);
        parts_.push_back(said_);
        // Registering gives each part an id and hands it to Qt's cache, which deletes it when the
        // id is given back. The news and the cells are registered separately below because parts_
        // does not hold them.
        for (QAccessibleInterface* part : parts_) {
            ids_.push_back(QAccessible::registerAccessibleInterface(part));
        }
        ids_.push_back(QAccessible::registerAccessibleInterface(news));
        for (CellAccessible* cell : table_->cells()) {
            ids_.push_back(QAccessible::registerAccessibleInterface(cell));
        }
    }
    // Deleting by id removes a part from Qt's cache and destroys it. The parts refer to this
    // object, so they must go with it; none deletes another, so each id is given back exactly
    // once.
    ~BoardViewAccessible() override {
        for (const QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // A copy would give the same ids back a second time, and its parts would still refer to the
    // first object.
    BoardViewAccessible(const BoardViewAccessible&) = delete;
    BoardViewAccessible& operator=(const BoardViewAccessible&) = delete;

    // The parts pass their own validity on to this, so they all turn invalid together once the
    // view is gone.
    bool isValid() const override { return !view_.isNull() && QAccessibleWidget::isValid(); }
    int childCount() const override { return int(parts_.size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? parts_[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i] == child) {
                return int(i);
            }
        }
        return -1;
    }
    // Only the table answers for a point. The values, the status line and the news report the
    // whole view as their rectangle, so testing theirs would match everywhere. The table's own
    // childAt then finds the cell.
    QAccessibleInterface* childAt(int x, int y) const override {
        return table_->rect().contains(x, y) ? table_ : nullptr;
    }
    // Without the keyboard focus there is no focused child, though the cursor still has its cell.
    // This agrees with the focused state that the cells report.
    QAccessibleInterface* focusChild() const override {
        return view_->hasFocus() ? table_->cursorCell() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? uiText(QT_TRANSLATE_NOOP("vexlo", "Vexlo board"))
                                      : QAccessibleWidget::text(t);
    }

    BoardView* view() const { return view_; }
    // Null once the view is gone. The parts check for it before they read a text or a number.
    const BoardWords* words() const { return view_ ? view_->words() : nullptr; }
    TableAccessible* table() const { return table_; }
    // The values follow the table in parts_, so value 0 is child 1. The cast is unchecked: the
    // index must lie in 0..PANEL_VALUES - 1, since PANEL_VALUES itself would reach the status
    // line.
    ValueAccessible* value(int32_t index) const {
        return static_cast<ValueAccessible*>(parts_[size_t(1 + index)]);
    }
    SaidAccessible* said() const { return said_; }
    // A rectangle of the view on the screen.
    QRect onScreen(const QRect& r) const {
        // Only the corner is mapped and the size is kept. Without a view the rectangle is empty
        // and contains no point, so a hit test finds nothing.
        return view_ ? QRect(view_->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }

  private:
    // Turns null by itself when the view is destroyed, which the null checks in the parts depend
    // on.
    QPointer<BoardView> view_;
    TableAccessible* table_ = nullptr;
    SaidAccessible* said_ = nullptr;
    std::vector<QAccessibleInterface*> parts_;
    // Holds the ids of the parts, the news and the cells. A part registered without its id being
    // kept here would outlive this object and refer to it afterwards.
    std::vector<QAccessible::Id> ids_;
};

bool BoardPart::isValid() const {
    return board_.isValid();
}

QWindow* BoardPart::window() const {
    return board_.window();
}

// The cell's rectangle comes from the layout in the view's own coordinates, and onScreen moves it
// to the screen, where readers expect it.
QRect cellScreenRect(const BoardViewAccessible& board, int32_t lane, int32_t square) {
    const Rect& r = cellRects[size_t(cellIndex(lane, square))];
    return board.onScreen(QRect(r.left, r.top, r.width(), r.height()));
}

QAccessibleInterface* CellAccessible::parent() const {
    return board_.table();
}

QString CellAccessible::text(QAccessible::Text t) const {
    const BoardWords* words = board_.words();
    return t == QAccessible::Name && words != nullptr ? words->cellName(lane_, square_) : QString();
}

QRect CellAccessible::rect() const {
    return cellScreenRect(board_, lane_, square_);
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    // Selected and focused differ: the cell under the cursor stays selected while another window
    // or widget has the focus, but is focused only while the view has it.
    const bool atCursor = isSelected();
    s.selected = atCursor;
    s.focused = atCursor && board_.view() != nullptr && board_.view()->hasFocus();
    return s;
}

bool CellAccessible::isSelected() const {
    const BoardView* view = board_.view();
    return view != nullptr && view->cursor().lane() == lane_ && view->cursor().square() == square_;
}

QAccessibleInterface* CellAccessible::table() const {
    return board_.table();
}

TableAccessible::TableAccessible(BoardViewAccessible& board) : BoardPart(board) {
    // The index must be the one that cell() computes, or a lane and square would find another
    // cell. The cells get the root by reference, as its table_ is not set until this constructor
    // returns.
    forEachPlayableCell([this](int32_t lane, int32_t square) {
        cells_[size_t(rowOf(square) * COLUMNS + lane - 1)] =
            new CellAccessible(board_, lane, square);
    });
}

QAccessibleInterface* TableAccessible::parent() const {
    return &board_;
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == child) {
            return int(i);
        }
    }
    return -1;
}

// Tries the cells' screen rectangles one by one. A point between or beside them gives null, even
// within the table's rectangle.
QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    for (CellAccessible* cell : cells_) {
        if (cell->rect().contains(x, y)) {
            return cell;
        }
    }
    return nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    return board_.focusChild();
}

CellAccessible* TableAccessible::cursorCell() const {
    const BoardView* view = board_.view();
    // Looked up afresh at each call, so it follows the cursor without being told of a move.
    return view != nullptr ? cell(view->cursor().lane(), view->cursor().square()) : nullptr;
}

QString TableAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? uiText(QT_TRANSLATE_NOOP("vexlo", "Board")) : QString();
}

QRect TableAccessible::rect() const {
    // The two opposite corners span the table: lane 1 on the far square is the top left, the last
    // lane on square 1 the bottom right.
    const Rect first = cellRects[size_t(cellIndex(1, SQUARES))];
    const Rect last = cellRects[size_t(cellIndex(LANES, 1))];
    // QRect made from two points includes the second one, while right and bottom here lie just
    // past the cell. With left 10 and right 30 the last column is 29 and the width 20; without the
    // subtraction it would be 21.
    return board_.onScreen(
        QRect(QPoint(first.left, first.top), QPoint(last.right - 1, last.bottom - 1)));
}

QAccessible::State TableAccessible::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.focused = board_.view() != nullptr && board_.view()->hasFocus();
    return s;
}

QString TableAccessible::columnDescription(int column) const {
    return uiText(QT_TRANSLATE_NOOP("vexlo", "lane %1")).arg(column + 1);
}

QString TableAccessible::rowDescription(int row) const {
    // Rows are numbered from the far side, so the description goes back to the square: row 0 is
    // read as square SQUARES, not as 1.
    return uiText(QT_TRANSLATE_NOOP("vexlo", "square %1")).arg(squareOf(row));
}

QAccessibleInterface* ValueAccessible::parent() const {
    return &board_;
}

QString ValueAccessible::text(QAccessible::Text t) const {
    const BoardWords* words = board_.words();
    return t == QAccessible::Name && words != nullptr ? words->valueName(index_) : QString();
}

QRect ValueAccessible::rect() const {
    // The whole view stands in for the value's own place on the panel.
    return board_.rect();
}

QVariant ValueAccessible::currentValue() const {
    const BoardWords* words = board_.words();
    return words != nullptr ? words->value(index_) : 0;
}

QAccessibleInterface* SaidAccessible::parent() const {
    return &board_;
}

QAccessibleInterface* NewsAccessible::parent() const {
    // The parent has to match the tree as seen from above, where the status line lists the news as
    // its only child.
    return board_.said();
}

QString NewsAccessible::text(QAccessible::Text t) const {
    const BoardWords* words = board_.words();
    return t == QAccessible::Name && words != nullptr ? words->news() : QString();
}

QRect NewsAccessible::rect() const {
    return board_.rect();
}

QString SaidAccessible::all() const {
    const BoardWords* words = board_.words();
    // A line break stands between sentences but not after the last, so two sentences of 3 and 4
    // characters make a text of 8.
    return words != nullptr ? words->said().join(QLatin1Char('\n')) : QString();
}

QString SaidAccessible::text(QAccessible::Text t) const {
    const BoardWords* words = board_.words();
    // The empty list is caught here because last() needs at least one sentence.
    if (words == nullptr || words->said().isEmpty()) {
        return {};
    }
    // The name is the newest sentence alone, so a reader told of a changed name does not get the
    // earlier ones again.
    return t == QAccessible::Name ? words->said().last() : QString();
}

QRect SaidAccessible::rect() const {
    return board_.rect();
}

// The view has no meta-object of its own, so Qt asks under QWidget's name.
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        // The class name alone does not settle it, since other widgets are asked about as QWidget
        // too. The cast picks out the board, and null for the rest lets Qt go on to its other
        // factories.
        if (auto* view = dynamic_cast<BoardView*>(object)) {
            // Qt keeps the returned interface and deletes it with the view, so nothing here holds
            // on to it.
            return new BoardViewAccessible(view);
        }
    }
    return nullptr;
}

// The view's interface, while a screen reader listens.
BoardViewAccessible* listening(BoardView* view) {
    // Checking for activity first keeps the tell functions cheap: with nobody listening, no
    // interface is built and no event sent.
    if (view == nullptr || !QAccessible::isActive()) {
        return nullptr;
    }
    // The first query creates the interface through boardFactory and later ones get the same
    // object. If Qt holds another kind of interface for the view, the cast gives null and the tell
    // functions do nothing.
    return dynamic_cast<BoardViewAccessible*>(QAccessible::queryAccessibleInterface(view));
}

} // namespace

void installBoardAccessibility() {
    QAccessible::installFactory(boardFactory);
}

// Call it once the view's cursor stands on its new cell, because the cell is looked up from the
// cursor here.
void tellCursorMoved(BoardView* view) {
    BoardViewAccessible* board = listening(view);
    if (board == nullptr) {
        return;
    }
    CellAccessible* cell = board->table()->cursorCell();
    QAccessibleEvent selected(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
    // The selection is reported in any case, the focus only if the view has it. Otherwise the
    // reader would be drawn to the board while the user is working elsewhere.
    if (view->hasFocus()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// The lane and square must be on the board, as the lookup does not check them. The event carries
// no text: the reader asks the cell for its new name.
void tellCellChanged(BoardView* view, int32_t lane, int32_t square) {
    if (BoardViewAccessible* board = listening(view)) {
        QAccessibleEvent named(board->table()->cell(lane, square), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void tellValueChanged(BoardView* view, int32_t index) {
    if (BoardViewAccessible* board = listening(view)) {
        ValueAccessible* value = board->value(index);
        // Two events, because the number is part of the name as well as the value, and a reader
        // may follow either. The second carries the number as it is now, so the view's words must
        // be up to date before the call.
        QAccessibleEvent named(value, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleValueChangeEvent changed(value, value->currentValue());
        QAccessible::updateAccessibility(&changed);
    }
}

// Reports a change of the text as a cut at its start and an addition at its end. Both must already
// have been made in the view's words.
void tellSaid(BoardView* view, const QString& removed, const QString& added) {
    BoardViewAccessible* board = listening(view);
    if (board == nullptr) {
        return;
    }
    SaidAccessible* said = board->said();
    if (!removed.isEmpty()) {
        // Sent before the insertion, whose offset counts in the text with the old lines gone.
        QAccessibleTextRemoveEvent gone(said, 0, removed);
        QAccessible::updateAccessibility(&gone);
    }
    if (!added.isEmpty()) {
        // The addition is the tail of the present text, so it starts at the length less its own
        // size. When "A", "B" becomes "B", "C", the text has 3 characters, and an addition of a
        // line break and "C" starts at 3 - 2 = 1.
        QAccessibleTextInsertEvent inserted(said, said->characterCount() - int(added.size()),
                                            added);
        QAccessible::updateAccessibility(&inserted);
    }
    // Sent even if both strings are empty, since the name, the last sentence, is a separate thing
    // from the text to a reader.
    QAccessibleEvent named(said, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void tellNews(BoardView* view) {
    if (BoardViewAccessible* board = listening(view)) {
        // The news shown anew is what makes a reader speak it. A reader asks for its name when
        // it comes to the event, so one event's sentences are one news.
        QAccessibleEvent news(board->said()->news(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&news);
    }
}

} // namespace vexlo
