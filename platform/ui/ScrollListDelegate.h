#pragma once
// What a ScrollList asks its data source: how many rows, how tall each is, and the view of a
// row, normally taken with list.getCellView(rowTemplate) and filled with the row's data.
namespace plat::ui {

class ScrollList;
class ScrollCell;

class ScrollListDelegate {
public:
    virtual ~ScrollListDelegate() = default;
    virtual int numberOfCells(ScrollList& list) = 0;
    virtual float cellViewSize(ScrollList& list, int dataIndex) = 0;
    virtual ScrollCell* cellView(ScrollList& list, int dataIndex) = 0;
};

}  // namespace plat::ui
