#pragma once
// A label bound to a localisation term with named parameters. Its text is resolved again when
// the term, a parameter or the language changes (a language change while the label is
// inactive is picked up when it is enabled again). A text component shows text() and listens
// to onResolved; setText() clears the binding and shows plain text.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"
#include "platform/loc/Localization.h"

namespace plat {

class LocalizedLabel : public Behaviour {
public:
    LocalizedLabel() = default;
    explicit LocalizedLabel(std::string term);
    ~LocalizedLabel() override;

    const std::string& term() const { return term_; }
    void setTerm(std::string term);
    // Sets (or replaces) one named parameter ("HERONAME").
    void setParameter(std::string_view name, std::string value);
    // Sets several at once; the label resolves once.
    void setParameters(const Localization::Params& params);
    void clearParameters();
    const Localization::Params& parameters() const { return params_; }

    // Plain text, no term: the binding and the parameters are cleared.
    void setText(std::string text);

    const std::string& text() const { return text_; }
    // Called with the new text each time it is resolved or set.
    Signal<const std::string&> onResolved;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void resolve();
    void listen(bool on);

    std::string term_;
    Localization::Params params_;
    std::string text_;
    uint64_t resolvedRevision_ = 0;
    int listener_ = 0;
};

}  // namespace plat
