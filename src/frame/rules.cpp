/*
 * Supplies checks on a field's input and hooks that stamp a form's row. The hooks hold their
 * fields by reference, so these must live for as long as the form may call them.
 */
#include "frame/rules.h"

namespace stkbas {

Rule refusePunctuation(std::string caption, Icon icon)
{
    return [caption = std::move(caption), icon](Input& id) {
        const std::string text = id.field.value().text();
        // An apostrophe is refused without asking the server; for any other text, a result of 1
        // refuses.
        if (text.find('\'') == text.npos && db::scalar<int>("select QW_CheckPunctuation({})", text) != 1)
            return LevelOk;
        message("Cannot contain any of the following characters:', \"[space]", caption, icon);
        id.field.clear();
        return stayOn(id);
    };
}

Level validateField(Input& input)
{
    const std::string objection = input.field.record()->objection(input.field);
    return objection.empty() ? LevelOk : refuse(input, objection);
}

void stampsRegister(FormFrame& form, Field& login, Field& moment)
{
    form.primes([&] {
        login.set(GLO->CurrentLogin);
        moment.set(db::now());
    });
}

void stampsChange(FormFrame& form, Field& login)
{
    form.beforeWrite([&] {
        // Unless the form is changing a row, the login stays as it was.
        if (form.changing())
            login.set(GLO->CurrentLogin);
    });
}

} // namespace stkbas
