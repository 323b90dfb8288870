/*
 * Keeps a label's text in step with its term, parameters and the current language. Changes to the
 * binding end in resolve(), which translates and emits onResolved, while setText() drops the
 * binding and emits directly. The language signal is followed only while enabled; onEnable()
 * compares revisions to catch up.
 */
#include "platform/loc/LocalizedLabel.h"

namespace plat {

LocalizedLabel::LocalizedLabel(std::string term) : term_(std::move(term)) { resolve(); }

// The connected callback captures this, so it must not outlive the label.
LocalizedLabel::~LocalizedLabel() { listen(false); }

void LocalizedLabel::setTerm(std::string term) {
    term_ = std::move(term);
    resolve();
}

void LocalizedLabel::setParameter(std::string_view name, std::string value) {
    for (auto& p : params_)
        if (p.name == name) {
            // An unchanged value causes no new translation and no signal.
            if (p.value == value) return;
            p.value = std::move(value);
            resolve();
            return;
        }
    params_.push_back({std::string(name), std::move(value)});
    resolve();
}

void LocalizedLabel::setParameters(const Localization::Params& params) {
    // Merges by name: parameters not mentioned keep their values.
    for (const auto& in : params) {
        bool found = false;
        for (auto& p : params_)
            if (p.name == in.name) {
                p.value = in.value;
                found = true;
            }
        if (!found) params_.push_back(in);
    }
    resolve();
}

void LocalizedLabel::clearParameters() {
    if (params_.empty()) return;
    params_.clear();
    resolve();
}

void LocalizedLabel::setText(std::string text) {
    term_.clear();
    params_.clear();
    text_ = std::move(text);
    onResolved.emit(text_);
}

void LocalizedLabel::onEnable() {
    listen(true);
    if (!term_.empty() && resolvedRevision_ != Localization::revision()) resolve();
}

void LocalizedLabel::onDisable() { listen(false); }

void LocalizedLabel::listen(bool on) {
    // A listener_ of zero means not connected, so repeated calls neither connect twice nor
    // disconnect twice.
    if (on && !listener_) {
        // Plain text has nothing to resolve.
        listener_ = Localization::languageChanged().connect([this] {
            if (!term_.empty()) resolve();
        });
    } else if (!on && listener_) {
        Localization::languageChanged().disconnect(listener_);
        listener_ = 0;
    }
}

void LocalizedLabel::resolve() {
    if (term_.empty()) {
        text_.clear();
    } else {
        text_ = Localization::translate(term_, params_);
        // Read after translating, since translate() may load the table and raise the revision.
        resolvedRevision_ = Localization::revision();
    }
    onResolved.emit(text_);
}

}  // namespace plat
