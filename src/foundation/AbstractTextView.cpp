/*
 * Looks the text up once; the reference stays empty if there is none.
 */
#include "foundation/AbstractTextView.h"

#include "platform/core/GameObject.h"

void AbstractTextView::Awake() { TextView = GetComponent<engine::Text>(); }
