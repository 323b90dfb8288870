#pragma once
// A row view of a ScrollList, on the root of the row template. The list sets its data index
// when it places the row and calls refreshCellView() when asked to refresh the visible rows.
#include <string>

#include "platform/core/Behaviour.h"

namespace plat::ui {

class ScrollCell : public Behaviour {
public:
    int dataIndex() const { return dataIndex_; }
    // The template the row was made from: rows are reused only for the same template.
    const std::string& cellIdentifier() const { return identifier_; }
    virtual void refreshCellView() {}

private:
    friend class ScrollList;
    int dataIndex_ = -1;
    std::string identifier_;
};

}  // namespace plat::ui
