/*
 * Finds kinship by walking the base-class records upwards and comparing addresses, not names;
 * CObject's null base ends the walk.
 */
#include "runtime_class.h"

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* kind = this; kind; kind = kind->m_pBaseClass) {
        if (kind == base)
            return true;
    }
    return false;
}
