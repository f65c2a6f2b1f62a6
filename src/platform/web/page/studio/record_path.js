// A figure's place in a result record, as the page marks it: keys and list indexes joined by
// dots ("partLoadRows.1.electricKw").
export function pathJoin(...parts) {
  return parts.filter((part) => part !== '').join('.');
}

export function valueAt(record, path) {
  return path.split('.').reduce(
      (value, part) => (value === undefined || value === null ? undefined : value[part]), record);
}

// Every scalar of a record with its path, in the record's order.
export function scalarsOf(record, prefix = '') {
  if (record === null || typeof record !== 'object') return [[prefix, record]];
  return Object.entries(record).flatMap(([key, value]) => scalarsOf(value, pathJoin(prefix, key)));
}
