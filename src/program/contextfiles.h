#pragma once

#include "files/fileservices.h"
#include "files/newpages.h"
#include "program/appcontext.h"
#include "program/programstate.h"

// The file sequences as a command of the interface makes them: their
// services taken from its context.

// The document table, file state and settings values of the context's
// program state, with its store, platform and panels.
inline FileServices FileServicesOf(AppContext &context)
{
    ProgramState &state = context.State;
    return {state.Documents, state.Files, state.Settings,
            context.Store,   context.Os,  context.Panels};
}

// The new-page sequences on the context's page and shell state.
inline NewPages NewPagesOf(AppContext &context, DocumentHost &host, NewPageForms forms)
{
    return NewPages(FileServicesOf(context), context.State.Page, context.State.Shell, host,
                    std::move(forms));
}
