// The lineup that a lineup screen arranges: the cards read it, and drops change it, only through this.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/core/prelude.h"

namespace view::lineup {

class LineupEditor {
public:
    virtual ~LineupEditor() = default;

    // Null when no owned ranger stands there.
    virtual rules::RangerPtr RangerAt(int32_t pos) const = 0;
    // What the drawer offers, without placeholders.
    virtual rules::RangerList IdleRangers() const = 0;
    virtual void PutOn(const rules::Ranger& ranger, int32_t pos) = 0;
    // Returns whether the position should be drawn empty until the next redraw.
    virtual bool TakeOff(const rules::Ranger& ranger, int32_t pos) = 0;

    // The folder of "posbtn.ccbi" and "selectnode.ccbi".
    virtual std::string CardFolder() const { return "ccb/lineup/"; }
    // Fills what a position's or a drawer entry's layout has beyond the usual; the ranger may be null.
    virtual void Decorate(LayoutOwner& /*card*/, const rules::RangerPtr& /*ranger*/) const {}
};

}  // namespace view::lineup
